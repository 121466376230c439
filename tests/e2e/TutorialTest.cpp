// A first launch, played as a newcomer plays it: the tutorial's steps, its coins and its
// power-up, into the game; and a later launch that goes straight to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "PlayHelpers.h"
#include "TestSupport.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "engine/Ui.h"
#include "scenes/Scenes.h"

namespace {

class TutorialTest : public EngineTest {
 protected:
  std::unique_ptr<HeadlessDriver> driver;
  void Launch() {
    RegisterWordspineScenes(engine(), SceneOptions{});
    engine().LoadScene(0);
    driver = std::make_unique<HeadlessDriver>(engine());
    driver->Frames(1);
  }
  engine::Json Dump() { return driver->Dump(); }
  bool Step(int n) { return Showing(Dump(), "TutorialStep." + std::to_string(n) + "/Text"); }
};

TEST_F(TutorialTest, ThePowerUpIsDrawnLockedFromTheFirstFrame) {
  Launch();
  EXPECT_TRUE(Showing(Dump(), "InGamePanel/Controls/PowerUp.UnlockLetter/Lock"));
  // Its icon shows dimmed under the lock: the button cannot be pressed from the first frame.
  EXPECT_EQ(UiEntry(Dump(), "InGamePanel/Controls/PowerUp.UnlockLetter")["interactable"], false);
  driver->Wait(0.2);
  EXPECT_TRUE(Showing(Dump(), "InGamePanel/Controls/PowerUp.UnlockLetter/Lock"));
}

TEST_F(TutorialTest, AFreshInstallIsWalkedThroughItsStepsIntoTheGame) {
  Launch();
  driver->Wait(0.2);
  engine::Json d = Dump();
  EXPECT_EQ(d["scene"], 0);
  EXPECT_TRUE(Step(0));
  EXPECT_EQ(d["coins"], 5);
  EXPECT_EQ(UiEntry(d, "InGamePanel/Controls/PowerUp.UnlockLetter")["interactable"], false);  // locked from 0.1 s
  driver->Wait(0.5);

  // A key not in the first word reports its press and goes dark.
  driver->Key("q");
  driver->Wait(0.2);
  EXPECT_EQ(Dump()["keysEnabled"].get<std::string>().find('q'), std::string::npos);
  driver->Key("backspace");
  driver->Wait(0.2);

  driver->FillRow(0);
  EXPECT_FALSE(Step(0));  // closed at once
  EXPECT_FALSE(Step(1));  // opens once the board is done with the row
  driver->Wait(1.2);
  EXPECT_TRUE(Step(1));

  driver->Wait(0.5);
  int before = Dump()["coins"];
  EXPECT_EQ(before, 6);  // the first row's reward
  // Step 2 tops the coins up to 5 for the power-up; with 6 already the counter only ever rises.
  driver->FillRow(1);
  int counter = std::stoi(UiEntry(Dump(), "TopBar/Coins")["text"].get<std::string>());
  for (int frame = 0; frame < 72; ++frame) {
    driver->Frames(1);
    int now = std::stoi(UiEntry(Dump(), "TopBar/Coins")["text"].get<std::string>());
    EXPECT_GE(now, counter) << "frame " << frame;
    counter = now;
  }
  d = Dump();
  EXPECT_TRUE(Step(2));
  EXPECT_EQ(d["coins"], 7);  // the second row's reward on top
  EXPECT_EQ(UiEntry(d, "InGamePanel/Controls/PowerUp.UnlockLetter")["interactable"], true);

  // The power-up: arm it, tap an empty tile of the last row.
  driver->TapButton("PowerUp.UnlockLetter");
  EXPECT_EQ(Dump()["armed"][0], true);
  std::string shown = Dump()["rows"][2]["shown"];
  int empty = static_cast<int>(shown.find('.'));
  ASSERT_GE(empty, 0);
  driver->TapTile(2, empty);
  d = Dump();
  EXPECT_EQ(d["coins"], 6);
  EXPECT_FALSE(Step(2));
  driver->Wait(1.2);
  driver->FillRow(2);
  driver->Wait(4);
  EXPECT_TRUE(Step(4));

  // Practice: its rows, wrong tries and power-up are not the player's statistics.
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/statistics.txt"));
  driver->TapButton("TutorialDoneButton");
  driver->Frames(1);
  d = Dump();
  EXPECT_EQ(d["scene"], 2);
  EXPECT_EQ(d["prefs"]["FirstTime"], 1);
  EXPECT_EQ(d["puzzleIndex"], 0);
  driver->Wait(1.0);
  engine::Json rows = Dump()["rows"];  // a copy: a loop over a member of the temporary would read freed memory
  for (auto& row : rows) EXPECT_EQ(row["revealed"].size(), 0u);  // puzzle 1 starts clean
}

TEST_F(TutorialTest, ClearingTheTutorialOpensTheWelcomeGiftAndLeavesPuzzleOneUnclaimed) {
  Launch();
  driver->Wait(1.0);
  for (int row = 0; row < 2; ++row) {
    driver->FillRow(row);
    driver->Wait(1.5);
  }
  int coins = Dump()["coins"];
  driver->FillRow(2);
  driver->Wait(4.5);  // jumps, reveal, ending, cleared screen and the gift, which a first clear always opens
  engine::Json d = Dump();
  EXPECT_EQ(d["coins"], coins + 1 + 20);  // the last row's reward and the gift
  EXPECT_TRUE(Showing(d, "GiftPanel/GiftCoins"));
  driver->TapButton("NextButton");
  driver->Frames(1);
  EXPECT_EQ(Dump()["scene"], 2);
  EXPECT_EQ(Dump()["prefs"]["FirstTime"], 1);
  EXPECT_FALSE(engine().scene()->FindObjectOfType<SavingManager>()->data.levelProggress.at(0).claimed);
}

// The cleared tutorial offers only ways that finish it; once finished, the next launch goes to the
// menu and a saga clear steps the gift bar by a fifth instead of opening the first-run gift again.
TEST_F(TutorialTest, EveryWayOutOfTheClearedTutorialFinishesIt) {
  auto launchAndClear = [&] {
    Launch();
    driver->Wait(1.0);
    for (int row = 0; row < 3; ++row) {
      driver->FillRow(row);
      driver->Wait(1.5);
    }
    driver->Wait(4);
  };
  launchAndClear();
  engine::Json d = Dump();
  for (const char* gone : {"RestartButton", "ContinueButton", "GameOverHomeButton", "HomeButton"})
    EXPECT_FALSE(Showing(d, gone)) << gone;
  std::vector<std::string> ways;
  for (auto* button : ActiveButtons(*engine().scene()))
    if (button->gameObject().activeInHierarchy() && button->interactable &&
        button->gameObject().name.find("Button") != std::string::npos)
      ways.push_back(button->gameObject().name);
  for (const std::string& way : ways) {
    SCOPED_TRACE(way);
    Relaunch();
    engine().prefs().SetInt("FirstTime", 0);
    launchAndClear();
    driver->TapButton(way);
    driver->Frames(2);
    EXPECT_EQ(Dump()["prefs"]["FirstTime"], 1);
  }
  EXPECT_FALSE(ways.empty());

  Relaunch();
  engine().prefs().SetFloat("GiftProgress", 0);
  Launch();
  driver->Frames(2);
  EXPECT_EQ(Dump()["scene"], 1);
  engine().LoadScene(2);
  driver->Wait(1);
  driver->SolvePuzzle();
  driver->Wait(3);
  EXPECT_FLOAT_EQ(Dump()["giftProgress"].get<float>(), 0.2f);
  EXPECT_FALSE(Showing(Dump(), "GiftPanel/GiftCoins"));
}

TEST_F(TutorialTest, ALaterLaunchGoesStraightToTheMenuAndKeepsTheCoins) {
  engine().prefs().SetInt("FirstTime", 1);
  engine().prefs().SetInt("Coin", 42);
  Launch();
  driver->Frames(2);
  EXPECT_EQ(Dump()["scene"], 1);
  EXPECT_EQ(Dump()["coins"], 42);
}

}  // namespace

namespace {

TEST_F(TutorialTest, AFreshInstallPlaysThroughToTheMenuWithPuzzleOneFinished) {
  Launch();
  driver->Wait(1.0);
  for (int row = 0; row < 3; ++row) {
    driver->FillRow(row);
    driver->Wait(1.5);
  }
  driver->Wait(3);  // the last step opens once the hidden word is spelled out
  driver->TapButton("TutorialDoneButton");
  driver->Wait(1.0);
  ASSERT_EQ(Dump()["scene"], 2);
  EXPECT_EQ(UiEntry(Dump(), "TopBar/Title")["text"], "PUZZLE 1");

  // Puzzle 1, solved by typing; the cleared screen shows a fifth of the gift bar.
  size_t rows = Dump()["rows"].size();
  for (size_t row = 0; row < rows; ++row) {
    driver->FillRow(static_cast<int>(row));
    driver->Wait(1.5);
  }
  driver->Wait(2.5);
  engine::Json d = Dump();
  EXPECT_TRUE(d["gameOver"]);
  EXPECT_EQ(UiEntry(d, "GameOverPanel/Result/GiftPercent")["text"], "20%");

  driver->TapButton("NextButton");
  driver->Wait(1.0);
  EXPECT_EQ(UiEntry(Dump(), "TopBar/Title")["text"], "PUZZLE 2");
  driver->TapButton("HomeButton");
  driver->Wait(1.0);
  ASSERT_EQ(Dump()["scene"], 1);
  driver->TapButton("Tab.Level");
  driver->Wait(0.2);
  d = Dump();
  std::string name = ShippedPack().levelContainers.at(0).name;  // "1,<vertical word>"
  EXPECT_EQ(UiEntry(d, "Page.Level/Column/LevelSelector/PuzzleButton.1/Answer")["text"], name.substr(name.find(',') + 1));
  EXPECT_EQ(UiEntry(d, "Page.Level/Column/LevelSelector/PuzzleButton.2/Name")["text"], "Puzzle 2");
}

}  // namespace

namespace {

engine::Rect RectNamed(engine::Scene& scene, const std::string& name) {
  return scene.Find(name)->GetComponent<engine::RectTransform>()->worldRect();
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Home and Escape would leave the first run unfinished: neither leaves the tutorial.
TEST_F(TutorialTest, TheTutorialCannotBeLeftHalfWay) {
  Launch();
  driver->Wait(0.7);
  EXPECT_FALSE(Showing(Dump(), "TopBar/HomeButton"));
  engine().input().QueueKey({engine::Key::Escape});
  driver->Frames(2);
  EXPECT_EQ(Dump()["scene"], 0);
  EXPECT_EQ(Dump()["prefs"]["FirstTime"], 0);
}

// Every step's panel leaves the rows and, at the end, the spelled-out hidden word and the way on
// in view, and the screen around it speaks of the tutorial, not of puzzle 1: on the desktop's
// window, a tall phone and a tablet.
class TutorialPanelsTest : public TutorialTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialPanelsTest, NeverCoverWhatTheyTalkAbout) {
  engine().SetScreenSize(GetParam().first, GetParam().second);
  Launch();
  driver->Wait(0.2);
  EXPECT_EQ(UiEntry(Dump(), "TopBar/Title")["text"], "TUTORIAL");
  driver->TapButton("PowerUp.UnlockLetter");  // locked until step 2
  std::string locked = UiEntry(Dump(), "InGamePanel/Controls/LockedMessage/LockedText")["text"];
  EXPECT_EQ(locked.find("puzzle"), std::string::npos) << locked;
  driver->Wait(1.0);
  auto rowsClear = [&](int step) {
    engine::Rect panel = RectNamed(*engine().scene(), "TutorialStep." + std::to_string(step));
    for (int r = 0; r < 3; ++r) {
      engine::Vector2 p = driver->TileScreenPoint(r, 0);
      EXPECT_FALSE(panel.Contains(p)) << "step " << step << " row " << r;
    }
  };
  rowsClear(0);
  for (int row = 0; row < 3; ++row) {
    driver->FillRow(row);
    driver->Wait(1.5);
    if (row < 2) rowsClear(row + 1);
  }
  // The last step waits for the hidden word's letters to land on the cleared screen.
  const size_t letters = engine().scene()->FindObjectOfType<GameManager>()->currentLevel().verticalWord.size();
  auto spelled = [&] { return engine().scene()->Find("VerticalWord")->children().size(); };
  for (int frame = 0; frame < 300 && !Step(3); ++frame) {
    driver->Frames(1);
    if (Step(3)) {
      EXPECT_EQ(spelled(), letters);
    }
  }
  driver->Wait(0.5);
  ASSERT_TRUE(Step(3));
  engine::Rect panel = RectNamed(*engine().scene(), "TutorialStep.3");
  for (const char* part : {"VerticalWord", "GiftBar", "WinLose.1", "Chest"})
    EXPECT_FALSE(Overlap(panel, RectNamed(*engine().scene(), part))) << part;
  // Nor does it lie over anything that can be pressed but its own button.
  engine::GameObject* own = engine().scene()->Find("TutorialDoneButton");
  for (auto* button : ActiveButtons(*engine().scene())) {
    engine::GameObject& b = button->gameObject();
    if (&b == own || !b.activeInHierarchy() || !b.GetComponent<engine::RectTransform>()) continue;
    EXPECT_FALSE(Overlap(panel, b.GetComponent<engine::RectTransform>()->worldRect())) << b.name;
  }
}

// The label test's sizes: the desktop's window, the phones from 16:9 to 19.5:9, a tablet.
INSTANTIATE_TEST_SUITE_P(Sizes, TutorialPanelsTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{450, 800}, std::pair{360, 640},
                                           std::pair{390, 844}, std::pair{412, 915}, std::pair{820, 1180},
                                           std::pair{844, 390}, std::pair{1180, 820}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
