// The menu's settings: how to play any time, about with its credits, and starting over with a
// question first and the old files kept as a backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/LevelData.h"
#include "core/ProgressReset.h"
#include "core/SavingManager.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Calendar.h"
#include "scenes/MenuScene.h"
#include "scenes/SettingsPage.h"
#include "screens/ScreenTest.h"

using namespace engine;

namespace {

// 2027-03-03 09:08:07 UTC.
constexpr int64_t kMorning = 1804064887;

// Opens the menu at its settings over a pack of ten puzzles, with the clock pinned so that the
// name of the backup folder is known in advance.
class SettingsPageTest : public ScreenTest {
 protected:
  // Kept in the fixture because the menu's build callback reads it when the scene loads, after
  // Open has registered it.
  LevelData pack;

  void SetUp() override {
    ScreenTest::SetUp();
    // With an offset of 0 local time is UTC, which kBackup counts on.
    static_cast<NullPlatform&>(engine().platform()).wallClock = {kMorning, 0};
    // The names run from "1,word1" to "10,word10"; Played saves its solved record under the first.
    for (int i = 1; i <= 10; ++i) pack.levelContainers.emplace_back(std::to_string(i) + ",word" + std::to_string(i));
  }
  // Launch is registered as an empty scene: a confirmed reset goes there, and the test asks only
  // which scene is current.
  void Open() {
    engine().RegisterScene(SceneIndex(SceneId::Launch), [](Scene&) {});
    engine().RegisterScene(SceneIndex(SceneId::Menu), [this](Scene& s) { BuildMenuScene(s, pack); });
    Load(SceneIndex(SceneId::Menu));
    RunUntil(now() + 0.6);
    driver->TapButton("Tab.Settings");
  }
  // A player some way in: a solved puzzle, coins, a count, and the sound off.
  std::string Played() {
    // Returns the exact text of the save, so a test can compare it with the backup's copy after a
    // reset, or with the save itself after a refused one. Called before Open, so that the menu
    // starts on this player's files.
    PlayerData data;
    data.levelProggress.resize(pack.levelContainers.size());
    data.levelProggress[0].level = "1,word1";
    data.levelProggress[0].wordData.push_back(WordData("word", {0, 1, 2, 3}, 1));
    std::string save = DumpCompact(ToJson(data));
    EXPECT_TRUE(engine().storage().WriteAllAtomic(savePath(), save));
    engine().prefs().SetInt(pref::Coin, 40);
    engine().prefs().SetInt(pref::PuzzleIndex, 1);
    engine().prefs().SetInt(pref::FirstTime, 1);
    engine().prefs().SetInt(pref::Sound, 0);
    StatisticsRecord record;
    // The 12 is a marker: after a reset it must be found in the backup's statistics and be gone
    // from the new ones.
    record.rowsSolved = 12;
    EXPECT_TRUE(engine().storage().WriteAllAtomic(dataDir + "/statistics.txt", DumpCompact(ToJson(record))));
    return save;
  }
  // Appended to dataDir. The name is the pinned clock's date, then its hours, minutes and seconds
  // run together.
  const std::string kBackup = "/backup-2027-03-03-090807";
};

TEST_F(SettingsPageTest, HowToPlayPagesThroughAndOpensAgainAtTheStart) {
  Open();
  driver->TapButton("HowToPlayButton");
  ASSERT_TRUE(Shown("HowToPlay"));
  EXPECT_TRUE(Shown("HowToPlay/Box/Page.1"));
  EXPECT_FALSE(Shown("HowToPlay/Box/Page.2"));
  EXPECT_FALSE(Get<Button>("HowBack").interactable);
  EXPECT_EQ(Text("HowToPlay/Box/Step"), "1 / 4");
  // The panel covers the tab bar: a tap there stays on the panel.
  driver->TapButton("Tab.Map");
  EXPECT_TRUE(Shown("HowToPlay"));
  // Three presses lead from page 1 to page 4, the last, where the same button reads DONE.
  for (int k = 0; k < 3; ++k) driver->TapButton("HowNext");
  EXPECT_TRUE(Shown("HowToPlay/Box/Page.4"));
  EXPECT_EQ(Text("HowToPlay/Box/Step"), "4 / 4");
  EXPECT_EQ(Text("HowNext/Label"), "DONE");
  driver->TapButton("HowBack");
  EXPECT_TRUE(Shown("HowToPlay/Box/Page.3"));
  // From page 3 the first press returns to page 4 and the second, now on DONE, closes the panel.
  driver->TapButton("HowNext");
  driver->TapButton("HowNext");
  EXPECT_FALSE(Shown("HowToPlay"));
  driver->TapButton("HowToPlayButton");
  EXPECT_TRUE(Shown("HowToPlay/Box/Page.1"));
  EXPECT_EQ(Text("HowNext/Label"), "NEXT");
}

// Escape closes an open panel first; only then does it ask about leaving the game.
TEST_F(SettingsPageTest, EscapeClosesAnOpenPanelBeforeAskingToLeave) {
  Open();
  for (const char* opener : {"HowToPlayButton", "AboutButton", "ResetButton"}) {
    driver->TapButton(opener);
    driver->Press("escape");
    for (const char* panel : {"HowToPlay", "About", "ResetQuestion"}) EXPECT_FALSE(Shown(panel)) << opener;
    // The panel must use the key up: one press may not both close it and bring up the question
    // about leaving.
    EXPECT_FALSE(Shown("QuitPanel")) << opener;
  }
  driver->Press("escape");
  EXPECT_TRUE(Shown("QuitPanel"));
}

TEST_F(SettingsPageTest, AboutNamesTheVersionTheLicenceAndWhatTheGameIsMadeWith) {
  Open();
  driver->TapButton("AboutButton");
  ASSERT_TRUE(Shown("About"));
  std::string all;
  // Joins every label of the panel, so a part may stand in whichever one it likes. The line break
  // keeps the end of one label and the start of the next from forming a match together.
  for (auto* text : Object("About").GetComponentsInChildren<engine::Text>(false)) all += text->text + "\n";
  for (const char* part : {"Wordspine " WORDSPINE_VERSION, "All rights reserved", "DejaVu Sans", "Bitstream Vera",
                           "SCOWL", "wamerican", "Kevin Atkinson", "WordNet 3.0", "Princeton University"})
    EXPECT_NE(all.find(part), std::string::npos) << part << " in\n" << all;
  driver->TapButton("AboutClose");
  EXPECT_FALSE(Shown("About"));
}

TEST_F(SettingsPageTest, ResetAsksFirstThenKeepsTheOldFilesAndStartsANewPlayer) {
  const std::string save = Played();
  Open();
  driver->TapButton("ResetButton");
  ASSERT_TRUE(Shown("ResetQuestion"));
  driver->TapButton("ResetKeep");
  EXPECT_FALSE(Shown("ResetQuestion"));
  // A new player has 5 coins, so 40 shows that the purse was left alone.
  EXPECT_EQ(engine().prefs().GetInt(pref::Coin, 5), 40);
  EXPECT_FALSE(std::filesystem::exists(dataDir + kBackup));

  driver->TapButton("ResetButton");
  // Read while the question is open, so the backup is compared with the file as it stood right
  // before the reset.
  const std::string prefs = *engine().storage().ReadAll(dataDir + "/prefs.json");
  driver->TapButton("ResetConfirm");
  // The scene changes with the next frame, not within the tap.
  driver->Frames(1);
  EXPECT_EQ(engine().scene()->index(), SceneIndex(SceneId::Launch));  // the tutorial, as on a first launch
  EXPECT_EQ(ReadFile(dataDir + kBackup + "/dataOfLevels.txt"), save);
  EXPECT_EQ(ReadFile(dataDir + kBackup + "/prefs.json"), prefs);
  EXPECT_NE(ReadFile(dataDir + kBackup + "/statistics.txt").find("12"), std::string::npos);

  // What the menu wrote as it ended is a new player's; the sound switch is the player's still.
  Relaunch();
  EXPECT_EQ(StoredPreferences::GetInt(pref::Coin), 5);
  EXPECT_EQ(StoredPreferences::GetInt(pref::PuzzleIndex), 0);
  EXPECT_EQ(StoredPreferences::GetInt(pref::FirstTime), 0);
  EXPECT_EQ(StoredPreferences::GetInt(pref::Sound), 0);
  auto json = ParseJson(*engine().storage().ReadAll(savePath()));
  ASSERT_TRUE(json);
  auto data = PlayerDataFromJson(*json);
  ASSERT_TRUE(data);
  // The new save may still list the puzzles, so what counts is that no record holds a solved word,
  // not that the list is empty.
  for (const LevelProggress& record : data->levelProggress) EXPECT_TRUE(record.wordData.empty());
  EXPECT_EQ(ReadFile(dataDir + "/statistics.txt").find("12"), std::string::npos);
}

TEST_F(SettingsPageTest, WithoutABackupNothingIsReset) {
  const std::string save = Played();
  // A plain file under the folder's exact name, which the pinned clock makes known beforehand.
  std::ofstream(dataDir + kBackup) << "in the way";  // the backup's folder cannot be made
  Open();
  driver->TapButton("ResetButton");
  driver->TapButton("ResetConfirm");
  driver->Frames(1);
  EXPECT_EQ(engine().scene()->index(), SceneIndex(SceneId::Menu));
  // The question stays open and its own text tells of the failure. Scene, coins and save must all
  // be as before, since a reset without its backup would lose them for good.
  EXPECT_TRUE(Shown("ResetQuestion"));
  EXPECT_NE(Text("ResetQuestion/Box/Text").find("nothing was reset"), std::string::npos);
  EXPECT_EQ(engine().prefs().GetInt(pref::Coin, 5), 40);
  EXPECT_EQ(ReadFile(savePath()), save);
}

// Every control of the page, and of a panel while it is open, is reached with Tab.
TEST_F(SettingsPageTest, TheKeyboardReachesEveryControl) {
  Open();
  // Presses Tab the given number of times and returns the name focused after each press, each
  // followed by a space. Focus carries over from one walk to the next.
  auto walk = [&](int presses) {
    std::string names;
    for (int i = 0; i < presses; ++i) {
      driver->Press("tab");
      names += engine().eventSystem().focused()->gameObject().name + " ";
    }
    return names;
  };
  EXPECT_EQ(walk(10),
            "SoundSwitch HapticSwitch HowToPlayButton AboutButton ResetButton Tab.Map Tab.Level Tab.Daily "
            "Tab.Stats Tab.Settings ");
  // The walk ended on Tab.Settings, so three more presses wrap round past SoundSwitch and
  // HapticSwitch to HowToPlayButton, which space then presses.
  for (int i = 0; i < 3; ++i) driver->Press("tab");
  driver->Press("space");
  EXPECT_TRUE(Shown("HowToPlay"));
  // The same name twice also shows that focus stays inside the open panel and does not reach the
  // page beneath.
  EXPECT_EQ(walk(2), "HowNext HowNext ");  // BACK rests on the first page
  driver->Press("return");
  EXPECT_TRUE(Shown("HowToPlay/Box/Page.2"));
}

}  // namespace
