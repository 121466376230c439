// A daily puzzle played the way a player plays it: from the menu's DAILY page, through the game
// scene's keys, taps and power-ups, to its cleared screen and SHARE; and back on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "PlayHelpers.h"
#include "TestSupport.h"
#include "screens/ScreenTest.h"
#include "core/DailyStore.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "driver/HeadlessDriver.h"
#include "engine/Calendar.h"
#include "engine/Ui.h"
#include "scenes/Scenes.h"

namespace {

const int64_t kMonday = engine::DayNumber({2027, 1, 4});

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

class DailyPlayTest : public ScreenTest {
 protected:
  void Launch() {
    Relaunch();
    engine().platform().PinWallClock({kMonday * 86400 + 43200, 60});
    StoredPreferences::SetInt(pref::FirstTime, 1);  // past the tutorial: a clear opens no gift
    RegisterWordspineScenes(engine(), SceneOptions{});
    engine().LoadScene(SceneIndex(SceneId::Menu));
    driver = std::make_unique<HeadlessDriver>(engine());
    driver->Frames(1);
    driver->Wait(1);
    driver->TapButton("Tab.Daily");
  }
  bool ShownNow(const std::string& path) { return Shown(path); }
  DailyData File() {
    auto text = engine().storage().ReadAll(dataDir + "/daily.txt");
    auto json = text ? engine::ParseJson(*text) : std::nullopt;
    return json ? DailyDataFromJson(*json).value_or(DailyData{}) : DailyData{};
  }
  // Types a wrong word into the selected row, then lets it shake and clear.
  void TypeWrong(const std::string& word) {
    char wrong = 'a';
    while (word.find(wrong) != std::string::npos) ++wrong;
    for (size_t i = 0; i < word.size(); ++i) {
      driver->Key(std::string(1, wrong));
      driver->Wait(0.2);  // a key pressed again within 0.1 s is dropped as a bounce
    }
    driver->Wait(1.5);
  }
};

TEST_F(DailyPlayTest, TodaysDailyPlayedFromTheMenuKeepsItsRowsMarksAndStreakApartFromTheSaga) {
  Launch();
  EXPECT_EQ(Text("DailyDate"), "Monday 4 January 2027");
  EXPECT_EQ(Text("DailyStatus"), "Not solved yet");
  EXPECT_FALSE(ShownNow("DailyShare"));
  EXPECT_TRUE(ShownNow("Tab.Daily/Todo"));
  EXPECT_FALSE(ShownNow("Tab.Daily/Solved"));
  engine().LoadScene(SceneIndex(SceneId::Launch));  // the menu writes the saga's file as it goes
  driver->Frames(1);
  const auto sagaBefore = engine().storage().ReadAll(savePath());
  ASSERT_TRUE(sagaBefore);

  Launch();
  driver->TapButton("DailyPlay");
  driver->Wait(1.5);
  engine::Json start = driver->Dump();
  ASSERT_EQ(start["scene"], SceneIndex(SceneId::Daily));
  EXPECT_EQ(start["puzzle"]["name"], "daily,2027-01-04");
  EXPECT_EQ(Text("TopBar/Title"), "DAILY");
  EXPECT_EQ(Text("PuzzleDate"), "Monday 4 January 2027");
  EXPECT_FALSE(ShownNow("PuzzleStrip"));
  const int rows = static_cast<int>(start["rows"].size());
  ASSERT_GE(rows, 4);
  const int coins = start["coins"];

  // Row 0 after a wrong try, row 1 with a letter bought, the others clean.
  TypeWrong(start["rows"][0]["word"]);
  driver->TapButton("PowerUp.UnlockLetter");
  driver->TapTile(1, 0);
  driver->Wait(1);
  const int price = coins - driver->Dump()["coins"].get<int>();
  EXPECT_GT(price, 0);
  for (int r = 0; r < rows; ++r) {
    driver->FillRow(r);
    driver->Wait(1.5);
  }
  driver->Wait(4);
  engine::Json end = driver->Dump();
  EXPECT_TRUE(end["gameOver"]) << end["rows"].dump();
  EXPECT_EQ(end["coins"], coins - price + rows);  // a coin a row, as in the saga
  EXPECT_TRUE(ShownNow("ShareButton"));
  EXPECT_TRUE(ShownNow("GameOverHomeButton"));
  EXPECT_FALSE(ShownNow("NextButton"));
  EXPECT_FALSE(ShownNow("ContinueButton"));

  // Saved the moment it was solved, before the scene ends.
  const DailyData file = File();
  const DailyRecord* day = file.Find(kMonday);
  ASSERT_NE(day, nullptr);
  EXPECT_TRUE(day->solved);
  EXPECT_EQ(day->progress.level, "daily,2027-01-04");
  EXPECT_EQ(day->progress.wordData.size(), static_cast<size_t>(rows));
  EXPECT_EQ(day->Mark(0), RowMark::Retried);
  EXPECT_EQ(day->Mark(1), RowMark::Helped);
  for (int r = 2; r < rows; ++r) EXPECT_EQ(day->Mark(r), RowMark::Clean) << "row " << r;
  EXPECT_EQ(Statistics::Instance()->streak().current, 1);
  EXPECT_EQ(Statistics::Instance()->record().dailySolved, 1);

  driver->TapButton("ShareButton");
  EXPECT_TRUE(ShownNow("SharedNotice"));
  std::string shared = engine().platform().ClipboardText();
  EXPECT_EQ(shared.rfind("Wordspine daily 2027-01-04\n", 0), 0u) << shared;
  EXPECT_NE(shared.find("\U0001F7E8\U0001F7E6"), std::string::npos) << shared;  // rows 0 and 1
  EXPECT_NE(shared.find("Streak: 1 day"), std::string::npos) << shared;
  // Nothing of the answers after the title (whose "Wordspine" may hold a row such as "spin").
  const std::string body = Lower(shared.substr(shared.find('\n')));
  for (auto& row : end["rows"]) EXPECT_EQ(body.find(row["word"].get<std::string>()), std::string::npos);
  driver->Wait(3);
  EXPECT_FALSE(ShownNow("SharedNotice"));

  driver->TapButton("GameOverHomeButton");
  driver->Frames(2);
  EXPECT_EQ(engine().storage().ReadAll(savePath()), sagaBefore) << "the daily wrote into the saga's progress";
  driver->Wait(1);
  EXPECT_TRUE(ShownNow("Page.Daily")) << "back from a daily, the menu shows the daily page";
  EXPECT_FALSE(ShownNow("Page.Level"));
  EXPECT_EQ(Text("DailyStatus"), "Solved: come back tomorrow");
  EXPECT_EQ(Text("DailyPlay/Label"), "VIEW");
  EXPECT_EQ(Text("DailyStreak"), "Streak: 1 day");
  EXPECT_TRUE(ShownNow("Tab.Daily/Solved"));
  EXPECT_FALSE(ShownNow("Tab.Daily/Todo"));

  // Shared again later from the page, the same summary.
  engine().platform().SetClipboardText("");
  driver->TapButton("DailyShare");
  EXPECT_EQ(engine().platform().ClipboardText(), shared);
  EXPECT_EQ(Text("DailyStatus"), "Copied! Paste it anywhere");
  driver->Wait(3);
  EXPECT_EQ(Text("DailyStatus"), "Solved: come back tomorrow");
}

// The daily's ending shows the streak and a countdown to the next daily that ticks; SHARE sends
// the same text whichever way the platform has, and says only what a player needs to know.
TEST_F(DailyPlayTest, TheEndingShowsTheStreakACountdownAndSharesTheSameTextEveryWay) {
  Launch();
  driver->TapButton("DailyPlay");
  driver->Wait(1.5);
  driver->SolvePuzzle();
  driver->Wait(3);
  EXPECT_EQ(Text("GameOverPanel/Choices/ClearedStreak"), "Streak: 1 day");
  EXPECT_EQ(Text("GameOverPanel/Choices/NextDaily"), "Next daily in 11:00:00");  // pinned at noon UTC, 13:00 where the player is
  auto& platform = static_cast<engine::NullPlatform&>(engine().platform());
  platform.wallClock.unixSeconds += 3 * 3600 + 61;
  driver->Wait(1.1);
  EXPECT_EQ(Text("GameOverPanel/Choices/NextDaily"), "Next daily in 7:58:59");

  struct Case {
    engine::ShareWay way;
    const char* said;  // empty: no notice
  };
  std::vector<std::string> texts;
  for (const Case& c : {Case{engine::ShareWay::Sheet, ""}, Case{engine::ShareWay::Clipboard, "Copied! Paste it anywhere"},
                        Case{engine::ShareWay::TextBox, "Select the text and copy it"}}) {
    SCOPED_TRACE(c.said);
    platform.shareWay = c.way;
    driver->TapButton("ShareButton");
    EXPECT_EQ(ShownNow("SharedNotice"), *c.said != 0);
    if (*c.said) {
      EXPECT_EQ(Text("SharedNotice/Text"), c.said);
    }
    driver->Wait(3);
  }
  ASSERT_EQ(platform.shared.size(), 3u);
  EXPECT_EQ(platform.shared[0], platform.shared[1]);
  EXPECT_EQ(platform.shared[1], platform.shared[2]);
  EXPECT_EQ(platform.shared[0].rfind("Wordspine daily 2027-01-04\n", 0), 0u);
}

TEST_F(DailyPlayTest, ADailyBegunBeforeMidnightAndFinishedAfterItCountsForItsDay) {
  Launch();
  // A minute before midnight of Monday, local time (the zone is an hour ahead of UTC).
  engine().platform().PinWallClock({kMonday * 86400 + 86400 - 60 - 3600, 60});
  driver->TapButton("DailyPlay");
  driver->Wait(1.5);
  EXPECT_EQ(driver->Dump()["puzzle"]["name"], "daily,2027-01-04");
  engine().platform().PinWallClock({kMonday * 86400 + 86400 + 30 - 3600, 60});  // Tuesday now
  driver->SolvePuzzle();
  driver->Wait(2);
  ASSERT_TRUE(driver->Dump()["gameOver"]);
  EXPECT_TRUE(File().Find(kMonday)->solved);
  EXPECT_EQ(Statistics::Instance()->record().dailySolved, 1);
  EXPECT_EQ(Statistics::Instance()->streak().current, 1);
  EXPECT_EQ(Statistics::Instance()->streak().lastDay, kMonday);
}

TEST_F(DailyPlayTest, AnArchiveDayPlaysItsOwnPuzzleAndNeverCountsForTheStreak) {
  Launch();
  EXPECT_EQ(Text("Archive.1/Number"), "3");
  EXPECT_EQ(Text("Archive.1/Month"), "JAN");
  EXPECT_EQ(Text("Archive.30/Number"), "5");
  EXPECT_EQ(Text("Archive.30/Month"), "DEC");
  driver->TapButton("Archive.4");
  driver->Wait(1.5);
  engine::Json start = driver->Dump();
  EXPECT_EQ(start["puzzle"]["name"], "daily,2026-12-31");
  EXPECT_EQ(Text("PuzzleDate"), "Thursday 31 December 2026");
  driver->SolvePuzzle();
  driver->Wait(2);
  EXPECT_TRUE(driver->Dump()["gameOver"]);
  EXPECT_EQ(Statistics::Instance()->streak().current, 0);
  EXPECT_EQ(Statistics::Instance()->record().dailySolved, 1);

  driver->TapButton("GameOverHomeButton");
  driver->Frames(2);
  driver->TapButton("Tab.Daily");
  EXPECT_TRUE(ShownNow("Archive.4/Solved"));
  EXPECT_FALSE(ShownNow("Archive.3/Solved"));
  EXPECT_EQ(Text("DailyStatus"), "Not solved yet");
  EXPECT_EQ(Text("DailyStreak"), "Streak: 0 days");

  // Opened again, the solved day shows its board solved, as a solved saga puzzle does.
  driver->TapButton("Archive.4");
  driver->Wait(2);
  engine::Json again = driver->Dump();
  EXPECT_EQ(again["puzzle"]["name"], "daily,2026-12-31");
  EXPECT_EQ(again["wordsLeft"], 0);
  for (auto& row : again["rows"]) EXPECT_TRUE(row["solved"]);
  EXPECT_EQ(Statistics::Instance()->record().dailySolved, 1);
}

}  // namespace
