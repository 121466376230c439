#include <gtest/gtest.h>

#include "GameFixture.h"
#include "input/CameraScroll.h"
#include "input/KeyScript.h"
#include "input/KeyboardManger.h"

namespace {

class InputTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    pack.levelContainers = {MakePuzzle("1,aqzmr", {{"apple", 0}, {"quiz", 0}, {"zoom", 0}, {"mild", 0}, {"rug", 0}})};
    for (auto [key, price] : {std::pair{pref::UnlockLetter, 1}, {pref::UnlockWord, 4}, {pref::UnlockRandomLetters, 3},
                              {pref::ShowKeyboard, 2}})
      StoredPreferences::SetInt(key, price);
  }
  std::string Keys() { return driver->Dump()["keysEnabled"]; }
};

TEST_F(InputTest, ATapOnAnotherRowSelectsItAndPutsTheCursorOnTheTappedTile) {
  Open();
  driver->TapTile(2, 2);
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(driver->Dump()["clue"], "clue for zoom");
  EXPECT_EQ(Cursor(2), 2);
  driver->Wait(0.6);
  EXPECT_TRUE(InBoardView(driver->TileScreenPoint(2, 2)));
}

TEST_F(InputTest, RevealOneLetterTakesThePriceAndDisarms) {
  Open();
  game()->IsUsingUnlockLetter = true;
  driver->TapTile(1, 2);
  EXPECT_TRUE(Tile(1, 2)->IsSolved());
  EXPECT_EQ(game()->Coin(), 4);
  EXPECT_FALSE(game()->IsUsingUnlockLetter);
  EXPECT_EQ(Selected(), 0);  // a power-up does not move the selection
}

TEST_F(InputTest, APowerUpCostsThePriceOfItsRowNotAStoredCopy) {
  Open();
  StoredPreferences::SetInt(pref::UnlockLetter, 3);
  game()->IsUsingUnlockLetter = true;
  driver->TapTile(1, 2);
  EXPECT_EQ(game()->Coin(), 5 - PowerUps()[Slot(PowerUp::UnlockLetter)].price);
}

// Each of these taps would change nothing: the power-up is neither paid for nor disarmed.
TEST_F(InputTest, APowerUpThatWouldChangeNothingCostsNothingAndStaysArmed) {
  Open();
  Tile(1, 2)->SetCorrect();
  Row(4)->WordIsCorrect();
  driver->Wait(1.5);
  struct Case { PowerUp power; int row, col; };
  for (auto c : {Case{PowerUp::UnlockLetter, 1, 2}, Case{PowerUp::UnlockLetter, 4, 0},
                 Case{PowerUp::ShowKeyboard, 4, 1}, Case{PowerUp::UnlockWord, 4, 2}}) {
    game()->ResetPowerUps();
    int coins = game()->Coin();
    game()->Arm(c.power);
    driver->TapTile(c.row, c.col);
    EXPECT_EQ(game()->Coin(), coins) << c.row << "," << c.col;
    EXPECT_TRUE(game()->IsArmed(c.power)) << c.row << "," << c.col;
    EXPECT_EQ(Keys(), "abcdefghijklmnopqrstuvwxyz");
    driver->Wait(1.1);
  }
}

TEST_F(InputTest, WithTwoFlagsOnlyTheFirstPowerUpApplies) {
  Open();
  game()->IsUsingUnlockLetter = true;
  game()->IsUsingUnlockWord = true;
  driver->TapTile(3, 1);
  EXPECT_TRUE(Tile(3, 1)->IsSolved());
  EXPECT_FALSE(Row(3)->IsSolved());
  EXPECT_FALSE(game()->IsUsingUnlockLetter || game()->IsUsingUnlockWord);
  EXPECT_EQ(game()->Coin(), 4);
}

TEST_F(InputTest, RevealWordSolvesTheTappedRowButNotASolvedOne) {
  Open();
  game()->IsUsingUnlockWord = true;
  driver->TapTile(4, 0);
  EXPECT_EQ(Selected(), 4);
  EXPECT_TRUE(Row(4)->IsSolved());
  EXPECT_EQ(words()->WordsLeft(), 4);
  EXPECT_EQ(game()->Coin(), 2);  // the price, and the row paid when judged
  driver->Wait(1.5);
  game()->IsUsingUnlockWord = true;
  int coins = game()->Coin();
  driver->TapTile(4, 1);
  EXPECT_EQ(words()->WordsLeft(), 4);
  EXPECT_EQ(game()->Coin(), coins);
  EXPECT_TRUE(game()->IsUsingUnlockWord);  // nothing to reveal: still armed
}

TEST_F(InputTest, DisableUnusedKeysSelectsTheRowAndKeepsItsLettersUntilTheNextSelection) {
  Open();
  game()->IsUsingShowKeys = true;
  driver->TapTile(0, 3);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Keys(), "aelp");
  EXPECT_EQ(game()->Coin(), 3);
  driver->Wait(0.2);
  driver->TapTile(1, 0);
  EXPECT_EQ(Keys(), "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(InputTest, TheRandomPowerUpRevealsTheTappedTileBeforeDrawing) {
  Open();
  game()->IsUsingUnlockRandom = true;
  driver->TapTile(2, 0);
  EXPECT_TRUE(Tile(2, 0)->IsSolved());
  EXPECT_EQ(game()->Coin(), 2);
  driver->Wait(1.0);
  int revealed = 0;
  for (auto* w : words()->_words) revealed += static_cast<int>(w->_unlockedLetterIndexes.size());
  EXPECT_GT(revealed, 1);
}

TEST_F(InputTest, TapsOnTheKeyboardNeverReachTheBoardAndTapsRightAfterAKeyAreIgnored) {
  Open();
  // Bring row 3 behind the keyboard panel, then tap where its tile is.
  engine::Vector2 p = driver->TileScreenPoint(3, 0);
  auto& cam = Camera()->gameObject();
  auto pos = cam.position();
  float worldPerUnit = 2 * Camera()->orthographicSize / engine::kCanvasHeight;
  cam.SetPosition({pos.x, pos.y + (p.y - 300) * worldPerUnit, pos.z});
  engine::Vector2 behind = driver->TileScreenPoint(3, 0);
  ASSERT_LT(behind.y, 600);
  game()->IsUsingUnlockLetter = true;
  driver->Tap(behind);
  EXPECT_FALSE(Tile(3, 0)->IsSolved());
  EXPECT_TRUE(game()->IsUsingUnlockLetter);
  game()->IsUsingUnlockLetter = false;
  cam.SetPosition(pos);

  driver->Key("a");
  driver->TapTile(1, 0);  // within 0.1 s of the key
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(Logged("Shit"));
}

TEST_F(InputTest, RowWalkSkipsSolvedRowsBothWaysAndStopsWhenTheGameIsOver) {
  Open();
  driver->TapTile(1, 0);
  for (int r : {2, 3}) Row(r)->WordIsCorrect();
  driver->Wait(1.5);  // each solved row's own sequence moves the selection on; restart the walk
  input()->SelectWord(Row(1));
  input()->SelectNextWord();
  EXPECT_EQ(Selected(), 4);
  input()->SelectPrevWord();
  EXPECT_EQ(Selected(), 1);
  input()->SelectWord(Row(4));
  input()->SelectNextWord();  // wraps to row 0
  EXPECT_EQ(Selected(), 0);
  game()->gameOver = true;
  input()->SelectNextWord();
  input()->SelectPrevWord();
  EXPECT_EQ(Selected(), 0);
}

TEST_F(InputTest, AKeyOnASolvedRowMovesToTheNextUnsolvedRowAndTypesThere) {
  Open();
  Row(0)->WordIsCorrect();
  driver->Wait(0.1);
  input()->SelectWord(Row(0));
  driver->Key("q");
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Shown(1), "q...");
}

TEST_F(InputTest, OnlyTheFirstAutomaticSelectionOfAFirstRunLeavesTheKeysAlone) {
  Open(0, false);
  auto* keyboard = engine().scene()->FindObjectOfType<KeyboardManger>();
  driver->Frames(2);
  keyboard->DisableExtra("z");  // as the tutorial would, before the first selection
  driver->Wait(0.6);
  EXPECT_EQ(StoredPreferences::GetInt(pref::FirsWord), 2);
  EXPECT_EQ(Keys(), "z");
  input()->SelectNextWord();
  EXPECT_EQ(Keys(), "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(InputTest, ADragThatEndsOnATileSelectsNothingButASlowOneIsATap) {
  std::vector<RowSpec> rows;
  for (const char* w : {"apple", "quiz", "zoom", "mild", "rug", "stone", "black", "tiger", "cloud", "wheat"}) rows.push_back({w, 0});
  pack.levelContainers = {MakePuzzle("1,many", rows)};
  Open();
  game()->IsUsingUnlockLetter = true;
  engine::Vector2 a = driver->TileScreenPoint(2, 1);
  float startY = Camera()->gameObject().position().y;
  driver->Drag({a.x, a.y - 400}, a, 0.3);  // the finger moves up: the camera moves down
  EXPECT_NE(Camera()->gameObject().position().y, startY);
  EXPECT_FALSE(Tile(2, 1)->IsSolved());
  EXPECT_TRUE(game()->IsUsingUnlockLetter);
  EXPECT_EQ(Selected(), 0);

  // A drag that moves the camera by 0.1 or less a frame is still a tap, and the board followed
  // the finger, so the tile under it is the one it started on.
  game()->IsUsingUnlockLetter = false;
  engine::Vector2 b = driver->TileScreenPoint(3, 1);
  float unitsPerWorld = engine::kCanvasHeight / (2 * Camera()->orthographicSize);
  float y0 = Camera()->gameObject().position().y;
  driver->Drag(b, {b.x, b.y + 0.05f * 20 * unitsPerWorld}, 20.0 / 60);
  EXPECT_NEAR(Camera()->gameObject().position().y, y0 - 1.0f, 0.05f);
  EXPECT_EQ(Selected(), 3);
}

TEST_F(InputTest, APuzzleOpenedCompleteStartsTheRevealOnTheFirstKey) {
  // Two puzzles: a saved list of one entry would be replaced by the defaults.
  pack.levelContainers = {MakePuzzle("1,ab", {{"ant", 0}, {"bee", 0}}), MakePuzzle("2,ab", {{"ant", 0}, {"bee", 0}})};
  Open();
  for (int r = 0; r < 2; ++r) Row(r)->UnlockWord();
  driver->Wait(2.0);
  Reopen();
  EXPECT_EQ(words()->WordsLeft(), 0);
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(Logged("HOW"));
  EXPECT_FALSE(game()->gameOver);
  driver->Key("a");
  EXPECT_TRUE(game()->gameOver);
  driver->Wait(0.45);
  EXPECT_EQ(Selected(), 1);  // the reveal walks the rows 0.2 s apart
}

}  // namespace

namespace {

// A player who types on straight after solving a row: every letter lands in the row that is
// selected next, and the selection moves once.
TEST_F(GameTest, LettersTypedRightAfterASolveGoToTheNextRowAndTheSelectionMovesOnce) {
  pack.levelContainers = {MakePuzzle("1,cdp", {{"cat", 0}, {"dog", 0}, {"pin", 0}})};
  Open();
  driver->Type("cat");
  driver->Type("do");  // within the 0.7 s after cat is solved
  EXPECT_EQ(Shown(1), "do.");
  driver->Wait(1.5);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Shown(1), "do.");
  EXPECT_EQ(Shown(2), "...");
  EXPECT_EQ(Cursor(1), 2);
}

// Before the first selection: a key or a tap is kept and lands once the puzzle has started, and
// the start does not override it.
TEST_F(GameTest, AKeyOrATapInTheFirstHalfSecondLandsOnceThePuzzleStarts) {
  Open(0, false);
  driver->Frames(2);
  driver->Key("s");
  driver->Wait(1.0);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Shown(0), "s..");

  engine().LoadScene(1);
  driver->Frames(1);
  Open(0, false);
  driver->Frames(2);
  driver->TapTile(2, 1);
  driver->Key("e");
  driver->Wait(1.0);
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(Shown(2), ".e.");
}

}  // namespace
