// A first launch, played as a newcomer plays it: the tutorial's steps, its coins and its
// power-up, into the game; and a later launch that goes straight to the menu.
#include <gtest/gtest.h>

#include "PlayHelpers.h"
#include "TestSupport.h"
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

TEST_F(TutorialTest, AFreshInstallIsWalkedThroughItsStepsIntoTheGame) {
  Launch();
  driver->Wait(0.2);
  engine::Json d = Dump();
  EXPECT_EQ(d["scene"], 0);
  EXPECT_TRUE(Step(0));
  EXPECT_EQ(d["coins"], 5);
  EXPECT_EQ(UiEntry(d, "InGamePanel/PowerUp.UnlockLetter")["interactable"], false);  // locked from 0.1 s
  driver->Wait(0.5);

  // A key not in the first word reports its press and goes dark.
  driver->Key("q");
  driver->Wait(0.2);
  EXPECT_EQ(Dump()["keysEnabled"].get<std::string>().find('q'), std::string::npos);
  driver->Key("backspace");
  driver->Wait(0.2);

  FillRow(*driver, 0);
  EXPECT_FALSE(Step(0));  // closed at once
  EXPECT_FALSE(Step(1));  // opens once the board is done with the row
  driver->Wait(1.2);
  EXPECT_TRUE(Step(1));

  driver->Wait(0.5);
  int before = Dump()["coins"];
  EXPECT_EQ(before, 6);  // the first row's reward
  FillRow(*driver, 1);
  EXPECT_EQ(Dump()["coins"], 5);  // set to 5 at step 2, not added to
  driver->Wait(1.2);
  d = Dump();
  EXPECT_TRUE(Step(2));
  EXPECT_EQ(d["coins"], 6);  // and the second row's reward on top
  EXPECT_EQ(UiEntry(d, "InGamePanel/PowerUp.UnlockLetter")["interactable"], true);

  // The power-up: arm it, tap an empty tile of the last row.
  driver->TapButton("PowerUp.UnlockLetter");
  EXPECT_EQ(Dump()["armed"][0], true);
  std::string shown = Dump()["rows"][2]["shown"];
  int empty = static_cast<int>(shown.find('.'));
  ASSERT_GE(empty, 0);
  driver->TapTile(2, empty);
  d = Dump();
  EXPECT_EQ(d["coins"], 5);
  EXPECT_FALSE(Step(2));
  driver->Wait(1.2);
  FillRow(*driver, 2);
  driver->Wait(1.2);
  EXPECT_TRUE(Step(4));

  driver->TapButton("TutorialDoneButton");
  driver->Frames(1);
  d = Dump();
  EXPECT_EQ(d["scene"], 2);
  EXPECT_EQ(d["prefs"]["FirstTime"], 1);
  EXPECT_EQ(d["puzzleIndex"], 0);
  driver->Wait(1.0);
  for (auto& row : Dump()["rows"]) EXPECT_EQ(row["revealed"].size(), 0u);  // puzzle 1 starts clean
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
