/*
 * Opens the menu scene under a fixed wall clock, taps its tabs and reads the numbers and the bar
 * chart back from the objects on screen. The fixture sets the clock and fills the level pack
 * first; a test that wants a history writes its record before opening the scene. The day number
 * used for history entries comes from the same instant as the clock, so entries and chart bars
 * stay aligned.
 */
#include "scenes/StatsPage.h"

#include <gtest/gtest.h>

#include "content/LevelData.h"
#include "core/Statistics.h"
#include "scenes/MenuLooks.h"
#include "scenes/MenuScene.h"
#include "screens/ScreenTest.h"

using namespace engine;

namespace {

// 2027-03-03 12:00 UTC, a Wednesday.
constexpr int64_t kNoon = 1804075200;

class StatsPageTest : public ScreenTest {
 protected:
  LevelData pack;
  int64_t today = LocalDay({kNoon, 0});

  void SetUp() override {
    ScreenTest::SetUp();
    // The cast relies on the test engine running on a NullPlatform.
    static_cast<NullPlatform&>(engine().platform()).wallClock = {kNoon, 0};
    for (int i = 1; i <= 10; ++i) pack.levelContainers.emplace_back(std::to_string(i) + ",word" + std::to_string(i));
  }
  void Write(const StatisticsRecord& record) {
    ASSERT_TRUE(engine().storage().WriteAllAtomic(dataDir + "/statistics.txt", DumpCompact(ToJson(record))));
  }
  void Open() {
    engine().RegisterScene(1, [this](Scene& s) { BuildMenuScene(s, pack); });
    Load(1);
    RunUntil(now() + 0.6);  // past the level page's own start
  }
  float BarHeight(int k) { return Get<RectTransform>("Stat.Chart/Plot/Bar." + std::to_string(k)).rectSize().y; }
  const Sprite* BarLook(int k) { return Get<Image>("Stat.Chart/Plot/Bar." + std::to_string(k)).sprite; }
};

TEST_F(StatsPageTest, ThePageShowsTheRecordsNumbersAndTheLastFourteenDays) {
  StatisticsRecord record;
  // The page's puzzle total is the sum of both kinds: 23 + 9 = 32.
  record.sagaSolved = 23;
  record.dailySolved = 9;
  record.rowsSolved = 214;
  record.wrongRows = 37;
  record.powerUpsUsed = {12, 3, 5, 2};
  // Last solved the day before yesterday: the streak is broken, the best stays.
  record.streak = {5, 7, today - 2, 0, kNoon - 2 * 86400};
  // A bar's index is 13 minus the days gone by, and its height is scaled to the busiest day on the
  // chart: the 10 of today - 7 fills bar 6, and the 4 of today - 13 gives bar 0 a height of 0.4.
  // The 50 of today - 14 would shrink them all if it were counted.
  record.history = {{today - 14, 50, 1}, {today - 13, 4, 1}, {today - 7, 10, 2}, {today - 1, 5, 0}, {today, 2, 1}};
  Write(record);
  Open();
  driver->TapButton("Tab.Stats");
  ASSERT_TRUE(Shown("Page.Stats"));
  EXPECT_EQ(Text("StatsHeading/Title"), "STATS");
  struct Case { const char* card; const char* shown; };
  for (auto c : {Case{"Stat.CurrentStreak", "0"}, Case{"Stat.BestStreak", "7"}, Case{"Stat.PuzzlesSolved", "32"},
                 Case{"Stat.DailySolved", "9"}, Case{"Stat.RowsSolved", "214"}, Case{"Stat.WrongRows", "37"}})
    EXPECT_EQ(Text(std::string(c.card) + "/Number"), c.shown) << c.card;
  for (auto [kind, shown] : {std::pair{"UnlockLetter", "12"}, std::pair{"UnlockRandomLetters", "3"},
                             std::pair{"ShowKeyboard", "5"}, std::pair{"UnlockWord", "2"}})
    EXPECT_EQ(Text(std::string("Stat.PowerUps/PowerUp.") + kind + "/Count"), shown) << kind;

  // Bar 13 is today, bar 0 thirteen days ago; the day before that is off the chart.
  const float plot = Get<RectTransform>("Stat.Chart/Plot").rectSize().y;
  ASSERT_GT(plot, 200);
  EXPECT_FLOAT_EQ(BarHeight(6), plot);  // the busiest day in sight
  EXPECT_FLOAT_EQ(BarHeight(0), plot * 0.4f);
  EXPECT_FLOAT_EQ(BarHeight(12), plot * 0.5f);
  EXPECT_FLOAT_EQ(BarHeight(13), plot * 0.2f);
  EXPECT_EQ(BarLook(13), &looks::kStatsBarToday);
  EXPECT_EQ(BarLook(12), &looks::kStatsBar);
  EXPECT_EQ(BarLook(5), &looks::kStatsBarEmpty);
  // A day without an entry may keep a stub, here under a tenth of the plot, which is over 200
  // high.
  EXPECT_LT(BarHeight(5), 20);
  EXPECT_EQ(Text("Stat.Chart/Today"), "2 today");
  std::string initials;
  for (int k = 0; k < 14; ++k) initials += Text("Stat.Chart/Weekday." + std::to_string(k));
  EXPECT_EQ(initials, "TFSSMTWTFSSMTW");  // ending on Wednesday, today
}

TEST_F(StatsPageTest, EachShowingReadsTheRecordAfresh) {
  Open();
  driver->TapButton("Tab.Stats");
  EXPECT_EQ(Text("Stat.RowsSolved/Number"), "0");
  EXPECT_EQ(BarLook(13), &looks::kStatsBarEmpty);
  driver->TapButton("Tab.Map");
  // Changed while another tab is open, so the new numbers appear only if showing the page reads
  // them again.
  Statistics::Instance()->RowSolved();
  Statistics::Instance()->DailySolved(today, {kNoon, 0});
  driver->TapButton("Tab.Stats");
  EXPECT_EQ(Text("Stat.RowsSolved/Number"), "1");
  EXPECT_EQ(Text("Stat.CurrentStreak/Number"), "1");
  EXPECT_EQ(BarLook(13), &looks::kStatsBarToday);
  // The one solved puzzle is also the busiest day in sight, so its bar fills the plot.
  EXPECT_FLOAT_EQ(BarHeight(13), Get<RectTransform>("Stat.Chart/Plot").rectSize().y);
}

}  // namespace
