/*
 * Checks how the game pays, reports, changes scenes and settles its stored puzzle index, by
 * building small scenes on a test engine and reading back preferences, analytics reports and what
 * the screen shows. The first fixture places only a progress store and a GameManager; the wiring
 * fixture adds a camera and the in-game screen, so that the order of payment, callbacks and
 * display can be seen. A scene load takes effect at a frame's end, so each opening runs frames
 * before its pointers are used. Frames and RunFor step the time, which lets a test place an ending
 * to the exact frame.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "GameFixture.h"
#include "TestSupport.h"
#include "core/SavingManager.h"
#include "core/SceneLoader.h"
#include "core/StoredPreferences.h"
#include "engine/Camera.h"
#include "engine/Renderers.h"
#include "input/CameraController.h"
#include "scenes/GameScreen.h"
#include "scenes/UiBuilder.h"
#include "screens/UiManager.h"

using namespace engine;

namespace {

// One word at 1.0 makes the record's mean progress 1, which counts as solved; 0.5 leaves it begun
// but unsolved.
LevelProggress Solved(bool solved) {
  LevelProggress p;
  p.level = "n,w";
  p.wordData = {WordData("w", {0}, solved ? 1.0f : 0.5f)};
  return p;
}

class GameManagerTest : public EngineTest {
 protected:
  // Set each time scene 0 is built, so it is usable only after Open and then belongs to the latest
  // scene.
  GameManager* gm = nullptr;
  // A scene with a placed GameManager and a progress store holding `progress`.
  void Open(std::vector<LevelProggress> progress = std::vector<LevelProggress>(20)) {
    // Each opening is a fresh install with this progress as its only data.
    Relaunch();
    // A save file would be loaded in place of `_default`, so it has to be gone before the scene is
    // built.
    std::filesystem::remove(savePath());
    // The engine keeps this builder and runs it when the scene loads, so it holds `progress` by
    // copy rather than by reference to Open's parameter.
    engine().RegisterScene(0, [=, this](Scene& s) {
      s.CreateObject("save").AddComponent<SavingManager>([&](SavingManager& m) {
        m._default.levelProggress = progress;
      });
      gm = &s.CreateObject("game").AddComponent<GameManager>();
    });
    // NextLevel loads scene 2, so that index must be registered even though its content does not
    // matter here.
    engine().RegisterScene(1, [](Scene&) {});
    engine().RegisterScene(2, [](Scene&) {});
    engine().LoadScene(0);
    Frames(1);
  }
};

TEST_F(GameManagerTest, FreshStoreDefaultsAndFrameRate) {
  Open();
  EXPECT_EQ(gm->Coin(), 5);
  EXPECT_EQ(gm->PuzzleIndex(), 0);
  EXPECT_EQ(gm->LevelIndex(), 0);
  EXPECT_EQ(engine().targetFrameRate, 60);
}

// The cases fit one level per five solved puzzles, rounded down: 12 in a row give 2 and 5 give 1.
// In the second case 9 are solved, but the gap after the fourth ends the count at 4, which gives
// 0.
TEST_F(GameManagerTest, LevelCountsOnlyLeadingSolvedPuzzles) {
  struct Case { std::vector<bool> solved; int level; };
  for (auto& c : std::vector<Case>{{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 2},
                                   {{1, 1, 1, 1, 0, 1, 1, 1, 1, 1}, 0},
                                   {{1, 1, 1, 1, 1}, 1}}) {
    std::vector<LevelProggress> progress;
    for (bool s : c.solved) progress.push_back(Solved(s));
    Open(progress);
    EXPECT_EQ(gm->LevelIndex(), c.level);
  }
  // A record without words is not a number and stops the count.
  std::vector<LevelProggress> progress{Solved(true), LevelProggress{}, Solved(true)};
  Open(progress);
  // CalculateLevel returns the number of leading solved puzzles itself, not yet turned into a
  // level, hence 1 for a single one.
  EXPECT_EQ(gm->CalculateLevel(), 1);
}

// Each StartGame sends two reports. The first carries the one-based puzzle number, 3 + 1 = 4, once
// FirstTime is set, and "0" while it is not; the second carries the zero-based index, "3", either
// way.
TEST_F(GameManagerTest, StartGameReportsTwiceAndLogsTheIndex) {
  Open();
  gm->SetPuzzleIndex(3);
  StoredPreferences::SetInt(pref::FirstTime, 1);
  gm->StartGame();
  StoredPreferences::SetInt(pref::FirstTime, 0);
  gm->StartGame();
  ASSERT_EQ(analytics->reports.size(), 4u);
  EXPECT_EQ(analytics->reports[0].level, "4");
  EXPECT_EQ(analytics->reports[1].level, "3");
  EXPECT_EQ(analytics->reports[2].level, "0");
  EXPECT_EQ(analytics->reports[3].level, "3");
  EXPECT_TRUE(Logged("3"));
}

TEST_F(GameManagerTest, ASolvedRowPaysBeforeItsCallbacksRun) {
  Open();
  // Starts at a value no purse holds, so a callback that never ran fails the test too.
  int seenCoins = -1;
  gm->OnWordCorrectDone.Add([&] { seenCoins = gm->Coin(); });
  gm->OnWordCorrect();
  EXPECT_EQ(gm->Coin(), 6);
  EXPECT_EQ(seenCoins, 6);
}

// The finish report goes out at once, with the coins as its score and the moment of clearing as
// its time; only the ending waits, as one pending sequence that is over after endingTime, 1 second
// by default.
TEST_F(GameManagerTest, ClearingReportsTheCoinsThenEndsAfterEndingTime) {
  Open();
  gm->SetCoin(9);
  double cleared = engine().preciseTime();
  gm->OnLevelCleared();
  EXPECT_EQ(gm->win, 1);
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_EQ(analytics->reports[0].kind, "finish");
  EXPECT_FLOAT_EQ(analytics->reports[0].score, 9.0f);
  EXPECT_DOUBLE_EQ(analytics->reports[0].time, cleared);
  EXPECT_EQ(engine().scene()->pendingSequences(), 1u);
  RunFor(1.0);
  EXPECT_EQ(engine().scene()->pendingSequences(), 0u);
}

// The index is stored before the scene changes, so the game scene finds 5 when it is built. The
// load itself is only pending until the frame ends, and the old scene stays current until then.
TEST_F(GameManagerTest, NextLevelStoresTheNextIndexAndLoadsTheGameAtTheFrameEnd) {
  Open();
  gm->SetPuzzleIndex(4);
  gm->NextLevel();
  EXPECT_EQ(StoredPreferences::GetInt(pref::PuzzleIndex), 5);
  EXPECT_EQ(engine().pendingScene(), 2);
  EXPECT_EQ(engine().scene()->index(), 0);
  Frames(1);
  EXPECT_EQ(engine().scene()->index(), 2);
}

// Both ways clear the armed flags, but only OnPowerUpUse tells the listeners. Arming and then
// resetting leaves the 5 starting coins untouched.
TEST_F(GameManagerTest, PowerUpsDisarmWithOrWithoutNotifying) {
  Open();
  int notified = 0;
  gm->OnPowerUpUsed.Add([&] { ++notified; });
  gm->UnlockLetter();
  gm->UnlockWord();
  gm->ResetPowerUps();
  EXPECT_FALSE(gm->IsUsingUnlockLetter || gm->IsUsingUnlockWord);
  EXPECT_EQ(notified, 0);
  EXPECT_EQ(gm->Coin(), 5);
  gm->UnlockRandomLetters();
  gm->ShowLetters();
  gm->OnPowerUpUse();
  EXPECT_FALSE(gm->IsUsingUnlockRandom || gm->IsUsingShowKeys);
  EXPECT_EQ(notified, 1);
}

// Quitting the engine reaches OnApplicationQuit, which reports the current puzzle's mean progress
// as the score. An index outside the 20 records has no progress to read and reports 0; 20 is the
// first one past the end.
TEST_F(GameManagerTest, QuitReportsTheCurrentProgressAndSurvivesABadIndex) {
  std::vector<LevelProggress> progress(20);
  progress[2] = Solved(true);
  Open(progress);
  gm->SetPuzzleIndex(2);
  engine().Quit();
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_FLOAT_EQ(analytics->reports[0].score, 1.0f);

  Open(progress);
  for (int bad : {-1, 20, 1000}) {
    gm->SetPuzzleIndex(bad);
    gm->OnApplicationQuit();
    EXPECT_FLOAT_EQ(analytics->reports.back().score, 0.0f);
  }
}

// The game scene's wiring: the in-game screen as `ui` and a board camera as `_camera`.
class GameManagerWiringTest : public EngineTest {
 protected:
  GameManager* gm = nullptr;
  // Filled in by the scene 2 builder; its `ui` belongs to that scene.
  GameScreen screen;
  Camera* camera = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    engine().RegisterScene(2, [this](Scene& s) {
      s.CreateObject("save").AddComponent<SavingManager>([](SavingManager& m) { m._default.levelProggress.resize(20); });
      GameObject& cameraObj = s.CreateObject("camera");
      camera = &cameraObj.AddComponent<Camera>();
      auto& controller = cameraObj.AddComponent<CameraController>([this](CameraController& c) {
        c.enabled = false;  // keeps the framing set here
        c._camera = camera;
        c.border = 2;
        c.bound.SetMinMax({-3, -8, 0}, {3, 0, 0});
      });
      gm = &s.CreateObject("game").AddComponent<GameManager>();
      // Capturing the reference is sound after the builder returns, because it refers to the
      // component itself, which lives in the same scene as `gm`.
      gm->OnZoomOut.Add([&controller] { controller.ZoomOut(); });  // as the game scene wires it
      screen = BuildGameScreen(s, ui::MakeCanvas(s, "canvas"));
    });
    engine().LoadScene(2);
    Frames(1);
  }
  std::string Label(const std::string& name) { return engine().scene()->Find(name)->GetComponent<engine::Text>()->text; }
  // Looks at the whole chain of parents, so an active object under a hidden panel counts as
  // hidden. The name must exist, since the result of Find is used unchecked.
  bool Shown(const std::string& name) { return engine().scene()->Find(name)->activeInHierarchy(); }
};

TEST_F(GameManagerWiringTest, TheCoinDisplayShowsThePaymentBeforeTheCallbacksRun) {
  std::string shown;
  gm->OnWordCorrectDone.Add([&] { shown = Label("Coins"); });
  gm->OnWordCorrect();
  EXPECT_EQ(shown, "6");
}

TEST_F(GameManagerWiringTest, UsingOrResettingPowerUpsHidesTheHint) {
  for (auto disarm : {&GameManager::OnPowerUpUse, &GameManager::ResetPowerUps}) {
    screen.ui->OnPoweUpSelected("Tap a tile");
    // Without this the check below would also pass if the hint had never opened.
    ASSERT_TRUE(Shown("PowerUpHint"));
    (gm->*disarm)();
    EXPECT_FALSE(Shown("PowerUpHint"));
  }
}

// Listeners run first and the hint closes after them, so a callback can still see the hint that
// led to the use.
TEST_F(GameManagerWiringTest, ThePowerUpUsedCallbacksRunBeforeTheScreenClosesTheHint) {
  screen.ui->OnPoweUpSelected("Tap a tile");
  bool shownToCallbacks = false;
  gm->OnPowerUpUsed.Add([&] { shownToCallbacks = Shown("PowerUpHint"); });
  gm->OnPowerUpUse();
  EXPECT_TRUE(shownToCallbacks);
  EXPECT_FALSE(Shown("PowerUpHint"));
}

TEST_F(GameManagerWiringTest, ClearingZoomsOutAndOpensTheGameOverPanelAfterEndingTime) {
  double cleared = engine().preciseTime();
  gm->OnLevelCleared();
  ASSERT_EQ(analytics->reports.back().kind, "finish");
  EXPECT_DOUBLE_EQ(analytics->reports.back().time, cleared);
  RunFor(0.5);
  // The border, 2, plus 2.5 times half the bound's height of 8 gives a size of 12.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2 + 2.5f * 4);
  EXPECT_FLOAT_EQ(camera->gameObject().position().y, -8);
  // Stops one frame short of the full second, so the panel must still be closed here and open on
  // the very next frame.
  RunFor(0.5 - 1.0 / 60);
  EXPECT_FALSE(Shown("GameOverPanel"));
  RunFor(1.0 / 60);
  EXPECT_TRUE(Shown("GameOverPanel"));
  EXPECT_TRUE(Shown("WinLose.1"));
}

// 5 lies halfway between 0 and 10, and halfway between 100 and 200 is 150.
TEST(ReMapTest, MapsLinearly) { EXPECT_FLOAT_EQ(GameManager::ReMap(5, 0, 10, 100, 200), 150); }

class SceneLoaderTest : public EngineTest {
 protected:
  void Launch() {
    engine().RegisterScene(0, [](Scene& s) {
      s.CreateObject("loader").AddComponent<SceneLoader>();
      s.CreateObject("game").AddComponent<GameManager>();
    });
    engine().RegisterScene(1, [](Scene&) {});
    engine().LoadScene(0);
    // One frame puts scene 0 in place; the second lets a load requested by the SceneLoader take
    // effect.
    Frames(2);
  }
};

TEST_F(SceneLoaderTest, FirstRunStaysForTheTutorialAndResetsFirsWord) {
  // Seeded with something other than its default, so that reading 0 afterwards proves a reset.
  StoredPreferences::SetInt(pref::FirsWord, 2);
  Launch();
  EXPECT_EQ(engine().scene()->index(), 0);
  EXPECT_EQ(StoredPreferences::GetInt(pref::FirsWord), 0);
}

// With FirstTime set the loader moves on to scene 1 and leaves FirsWord as it was.
TEST_F(SceneLoaderTest, AReturningPlayerGoesToTheMenu) {
  StoredPreferences::SetInt(pref::FirstTime, 1);
  StoredPreferences::SetInt(pref::FirsWord, 2);
  Launch();
  EXPECT_EQ(engine().scene()->index(), 1);
  EXPECT_EQ(StoredPreferences::GetInt(pref::FirsWord), 2);
}

// The reads pass no default, so each key has to bring its own: 5 coins, sound and haptic on, the
// rest zero. The keys are listed by hand, so a new one is checked only once it is added here.
TEST_F(EngineTest, EveryPreferenceKeyReadsItsDefaultFromAnEmptyStore) {
  EXPECT_EQ(StoredPreferences::GetInt(pref::Coin), 5);
  EXPECT_EQ(StoredPreferences::GetInt(pref::Sound), 1);
  EXPECT_EQ(StoredPreferences::GetInt(pref::Haptic), 1);
  EXPECT_EQ(StoredPreferences::GetFloat(pref::GiftProgress), 0.0f);
  for (const char* k : {pref::PuzzleIndex, pref::LevelIndex, pref::FirstTime, pref::FirsWord, pref::UnlockLetter,
                        pref::UnlockRandomLetters, pref::ShowKeyboard, pref::UnlockWord})
    EXPECT_EQ(StoredPreferences::GetInt(k), 0) << k;
}

using FarIndexTest = GameTest;

// After continuing past the last puzzle (or from a damaged preferences file) the stored index
// lies beyond the pack: the builder settles it on a playable puzzle before the in-game screen
// titles the puzzle and reports its start, and the largest int does not overflow on the way.
TEST_F(FarIndexTest, AnIndexBeyondThePackIsSettledBeforeTheScreenTitlesAndReportsIt) {
  // With this set, the first start report holds the puzzle's number rather than "0", so the
  // settled index shows in it.
  StoredPreferences::SetInt(pref::FirstTime, 1);
  // Adding 1 to the largest int for the puzzle's number would overflow, so the index must be
  // settled before that sum.
  for (int far : {7, std::numeric_limits<int>::max()}) {
    analytics->reports.clear();
    Open(far);
    EXPECT_EQ(StoredPreferences::GetInt(pref::PuzzleIndex), 0) << far;
    EXPECT_EQ(engine().scene()->Find("Title")->GetComponent<engine::Text>()->text, "PUZZLE 1") << far;
    std::vector<std::string> started;
    for (auto& r : analytics->reports)
      if (r.kind == "start") started.push_back(r.level);
    EXPECT_EQ(started, (std::vector<std::string>{"1", "0"})) << far;
  }
}

}  // namespace
