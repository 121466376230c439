// A level's last puzzle, played through the shipped game: its cleared screen says the level is
// complete, and the map the menu then opens on shows the next level unlocking.
#include <gtest/gtest.h>

#include "PlayHelpers.h"
#include "TestSupport.h"
#include "core/PlayerData.h"
#include "core/SceneId.h"
#include "core/SavingManager.h"
#include "core/StoredPreferences.h"
#include "scenes/Scenes.h"
#include "screens/SagaDisplay.h"
#include "screens/Window_Graph.h"

namespace {

// Writes a save with the first puzzles solved, plays one more puzzle through the headless driver,
// and checks the cleared screen and the map that follows. Each test calls SolvedBefore and then
// Launch, so the save and the preferences are in place before the game scene loads. Results come
// from the driver's dump, except for a map node's lock, which is read from its SagaDisplay in the
// live scene.
class LevelCompleteTest : public EngineTest {
 protected:
  std::unique_ptr<HeadlessDriver> driver;
  void SolvedBefore(int count) {
    LevelData pack = ShippedPack();
    PlayerData data;
    data.levelProggress.resize(pack.levelContainers.size());
    for (int i = 0; i < count; ++i) {
      LevelProggress& record = data.levelProggress[i];
      record.level = pack.levelContainers[i].name;
      record.claimed = true;
      for (auto& row : *pack.levelContainers[i].crossWords) {
        // Lists every letter position of the word, so a four-letter row gets 0, 1, 2, 3 and counts
        // as solved.
        std::vector<int> all(row.word.size());
        for (size_t k = 0; k < all.size(); ++k) all[k] = static_cast<int>(k);
        record.wordData.emplace_back(row.word, all, 1);
      }
    }
    ASSERT_TRUE(engine().storage().WriteAllAtomic(SavingManager::path(), engine::DumpCompact(ToJson(data))));
  }
  void Launch(int puzzle) {
    engine().prefs().SetInt("FirstTime", 1);
    engine().prefs().SetInt("PuzzleIndex", puzzle);
    RegisterWordspineScenes(engine(), SceneOptions{});
    engine().LoadScene(2);
    driver = std::make_unique<HeadlessDriver>(engine());
    driver->Frames(1);
    driver->Wait(1);
  }
  engine::Json Dump() { return driver->Dump(); }
  // level counts from zero and the object names from one, so Node(1) looks up "Node.2". The result
  // is null when the scene has no such node, and it belongs to that scene, so look it up again
  // after a load.
  SagaDisplay* Node(int level) {
    engine::GameObject* node = engine().scene()->Find("Node." + std::to_string(level + 1));
    return node ? node->GetComponent<SagaDisplay>() : nullptr;
  }
};

TEST_F(LevelCompleteTest, TheFifthPuzzleCompletesItsLevelAndTheMapUnlocksTheNext) {
  SolvedBefore(4);
  Launch(4);
  driver->SolvePuzzle();
  driver->Wait(2);
  engine::Json d = Dump();
  EXPECT_TRUE(Showing(d, "LevelComplete/Text"));
  EXPECT_EQ(UiEntry(d, "GameOverPanel/Result/LevelComplete/Text")["text"], "LEVEL 1 COMPLETE");
  EXPECT_FALSE(Showing(d, "WinLose.1"));
  EXPECT_EQ(d["prefs"]["LevelIndex"], 1);

  driver->TapButton("GameOverHomeButton");
  driver->Frames(2);
  ASSERT_EQ(Dump()["scene"], 1);
  // Stops 0.1 s after the progression delay, while the second node must still be locked; a margin
  // as long as the unlock delay could miss that state.
  driver->Wait(Window_Graph::kProgressionDelay + 0.1);
  EXPECT_TRUE(Showing(Dump(), "Page.Map/SagaScroll")) << "the menu stays on the map to show the level open";
  ASSERT_NE(Node(1), nullptr);
  EXPECT_TRUE(Node(1)->IsLocked());  // seen locked first
  driver->Wait(Window_Graph::kUnlockDelay + Window_Graph::kUnlockPopTime + 0.1);
  EXPECT_FALSE(Node(1)->IsLocked());
  EXPECT_TRUE(Showing(Dump(), "Node.2/Play"));
  EXPECT_TRUE(Showing(Dump(), "Page.Map/SagaScroll"));

  // A second visit shows it as it is, and opens on the level page as ever.
  engine().LoadScene(2);
  driver->Wait(1);
  engine().LoadScene(1);
  driver->Wait(Window_Graph::kProgressionDelay + 0.1);
  ASSERT_NE(Node(1), nullptr);
  EXPECT_FALSE(Node(1)->IsLocked());
  EXPECT_TRUE(Showing(Dump(), "Page.Level/Column/LevelSelector/PuzzleButton.1/Name"));
}

TEST_F(LevelCompleteTest, OtherClearsAndReplaysOfTheLastPuzzleSayPuzzleSolved) {
  // Puzzles 0 to 4 make up level one, so clearing puzzle 5 finishes no level; puzzle 4 does end
  // its level, but is already solved when it is replayed.
  SolvedBefore(5);
  Launch(5);
  driver->SolvePuzzle();
  driver->Wait(2);
  EXPECT_TRUE(Showing(Dump(), "WinLose.1"));
  EXPECT_FALSE(Showing(Dump(), "LevelComplete/Text"));
  engine().prefs().SetInt("PuzzleIndex", 4);
  engine().LoadScene(SceneIndex(SceneId::Replay));
  driver->Wait(1);
  driver->SolvePuzzle();
  driver->Wait(2);
  EXPECT_TRUE(Showing(Dump(), "WinLose.1"));
  EXPECT_FALSE(Showing(Dump(), "LevelComplete/Text"));
}

}  // namespace
