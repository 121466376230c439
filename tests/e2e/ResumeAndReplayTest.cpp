// The ways back into a puzzle after clearing one, played through the shipped game: the map's PLAY
// goes on to an unsolved puzzle, REPLAY plays the solved one again from empty rows, and a solved
// puzzle opened from the level page plays its ending again without a word of coins.
#include <gtest/gtest.h>

#include "PlayHelpers.h"
#include "TestSupport.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "scenes/Scenes.h"
#include "screens/GiftBar.h"

namespace {

// Clears a puzzle through the headless driver, goes back into play by different buttons, and
// compares rows, coins and gift progress with what the first clear left. Launch has to come first
// in a test, since it creates the driver that the other helpers read through. SavedProgress looks
// past the dump at the SavingManager of the scene that is up, and the resume test edits that
// manager's records directly instead of playing.
class ResumeAndReplayTest : public EngineTest {
 protected:
  std::unique_ptr<HeadlessDriver> driver;
  void Launch(int scene) {
    engine().prefs().SetInt("FirstTime", 1);
    RegisterWordspineScenes(engine(), SceneOptions{});
    engine().LoadScene(scene);
    driver = std::make_unique<HeadlessDriver>(engine());
    driver->Frames(1);
  }
  engine::Json Dump() { return driver->Dump(); }
  bool RowsEmpty() {
    // Copied out of the dump before the loop, because a reference into the temporary that Dump()
    // returns would not outlive this statement. An unfilled letter shows as '.', so "..a." already
    // makes the board not empty.
    engine::Json rows = Dump()["rows"];
    for (auto& row : rows)
      if (row["solved"] || row["shown"].get<std::string>().find_first_not_of('.') != std::string::npos) return false;
    // A board without rows is reported as not empty, so a scene that failed to build its puzzle
    // cannot pass.
    return rows.size() > 0;
  }
  float SavedProgress(int puzzle) {
    return engine().scene()->FindObjectOfType<SavingManager>()->data.levelProggress.at(puzzle).CurrentProgress();
  }
};

TEST_F(ResumeAndReplayTest, TheMapsPlayAfterAClearOpensTheNextUnsolvedPuzzle) {
  Launch(2);
  driver->Wait(1);
  driver->SolvePuzzle();
  driver->TapButton("GameOverHomeButton");
  driver->Wait(1);
  ASSERT_EQ(Dump()["scene"], 1);
  driver->TapButton("Tab.Map");
  driver->Wait(1);
  driver->TapButton("Play");
  driver->Wait(1);
  engine::Json d = Dump();
  EXPECT_EQ(d["scene"], 2);
  EXPECT_EQ(d["puzzleIndex"], 1);
  EXPECT_EQ(UiEntry(d, "TopBar/Title")["text"], "PUZZLE 2");
  EXPECT_TRUE(RowsEmpty());
  EXPECT_FALSE(d["gameOver"]);
}

TEST_F(ResumeAndReplayTest, ResumeKeepsAnUnsolvedCurrentPuzzleAndSkipsSolvedOnes) {
  Launch(1);
  driver->Frames(2);
  GameManager* game = GameManager::Instance();
  auto& list = engine().scene()->FindObjectOfType<SavingManager>()->data.levelProggress;
  // Two letters with positions 0 and 1 both listed make a complete record, whatever words the real
  // puzzle has.
  auto solve = [&list](int i) { list.at(i).wordData = {WordData("ab", {0, 1}, 1)}; };
  struct Case {
    std::vector<int> solved;
    int current, level, expected;
  };
  // An unsolved current puzzle is kept: with 0 and 1 solved, 3 stays 3 although 2 is open. A
  // solved one gives way to the first unsolved puzzle counted from its level's start, so at 2 with
  // 0 and 2 solved the answer is 1, not 3. With all of level one solved the search runs on to 5,
  // and in level 1 it starts at 5, so 6 is found although 0 to 4 are open.
  for (const Case& c : {Case{{0}, 0, 0, 1}, Case{{0, 1}, 3, 0, 3}, Case{{0, 2}, 2, 0, 1}, Case{{0, 1, 2, 3, 4}, 4, 0, 5},
                        Case{{5}, 5, 1, 6}}) {
    for (auto& record : list) record = LevelProggress{};
    for (int i : c.solved) solve(i);
    game->SetPuzzleIndex(c.current);
    game->SetLevelIndex(c.level);
    EXPECT_EQ(game->ResumeIndex(), c.expected) << "current " << c.current;
  }
}

TEST_F(ResumeAndReplayTest, ReplayStartsEmptyPaysNothingAndLeavesThePuzzleSolved) {
  Launch(2);
  driver->Wait(1);
  driver->SolvePuzzle();
  // Lets the ending finish first, so that the coins and gift progress noted below already include
  // what the first clear paid.
  driver->Wait(3);
  engine::Json cleared = Dump();
  const int coins = cleared["coins"];
  const float gift = cleared["giftProgress"];
  EXPECT_TRUE(Showing(cleared, "CoinsEarnedRow/CoinsEarned"));

  driver->TapButton("RestartButton");
  driver->Wait(1);
  EXPECT_EQ(UiEntry(Dump(), "TopBar/Title")["text"], "PUZZLE 1");
  EXPECT_TRUE(RowsEmpty());
  EXPECT_FLOAT_EQ(SavedProgress(0), 1.0f);  // still solved in the saga's progress

  driver->SolvePuzzle();
  driver->Wait(3);
  engine::Json again = Dump();
  EXPECT_TRUE(again["gameOver"]);
  EXPECT_EQ(again["coins"], coins);
  EXPECT_FLOAT_EQ(again["giftProgress"].get<float>(), gift);
  EXPECT_FALSE(Showing(again, "CoinsEarnedRow/CoinsEarned"));
  EXPECT_EQ(UiEntry(again, "GameOverPanel/Result/GiftPercent")["text"], GiftBar::PercentText(gift));

  // Home writes the save: the puzzle is solved there as before, and the next launch opens it so.
  driver->TapButton("GameOverHomeButton");
  driver->Wait(1);
  EXPECT_FLOAT_EQ(SavedProgress(0), 1.0f);
}

TEST_F(ResumeAndReplayTest, ASolvedPuzzleFromTheLevelPagePlaysItsEndingAgainWithoutCoins) {
  Launch(2);
  driver->Wait(1);
  driver->SolvePuzzle();
  const int coins = Dump()["coins"];
  driver->TapButton("GameOverHomeButton");
  driver->Wait(1);
  driver->TapButton("Tab.Level");
  driver->Wait(0.5);
  driver->TapButton("PuzzleButton.1");
  driver->Wait(1);
  engine::Json d = Dump();
  EXPECT_EQ(d["puzzleIndex"], 0);
  EXPECT_EQ(d["wordsLeft"], 0);
  // No word is left, so this key has no row to fill; the ending must still appear within the next
  // 4 s, with the coin count unchanged.
  driver->Key("a");
  driver->Wait(4);
  d = Dump();
  EXPECT_TRUE(d["gameOver"]);
  EXPECT_TRUE(Showing(d, "GameOverPanel/Result/WinLose.1"));
  EXPECT_FALSE(Showing(d, "CoinsEarnedRow/CoinsEarned"));
  EXPECT_EQ(d["coins"], coins);
}

}  // namespace
