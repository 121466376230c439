/*
 * Drives the menu's stats page from a saved statistics record to the numbers, bars and labels on
 * screen. The clock is fixed at one noon, so days written relative to today land on known bars. A
 * test writes its record first, opens the menu and then taps the stats tab, because showing the
 * page is what fills it. The scale rule behind the bar heights and the contrast of the labels have
 * tests of their own.
 */
#include "scenes/StatsPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/LevelData.h"
#include "core/Statistics.h"
#include "scenes/MenuLooks.h"
#include "scenes/MenuScene.h"
#include "scenes/ScreenLooks.h"
#include "screens/StatsDisplay.h"
#include "screens/ScreenTest.h"

using namespace engine;

namespace {

// 2027-03-03 12:00 UTC, a Wednesday.
constexpr int64_t kNoon = 1804075200;

class StatsPageTest : public ScreenTest {
 protected:
  LevelData pack;
  // Worked out from the same pair that SetUp gives the platform's clock, so the tests and the page
  // agree on which day is today.
  int64_t today = LocalDay({kNoon, 0});

  void SetUp() override {
    ScreenTest::SetUp();
    // The platform belongs to the engine, so this has to follow the base SetUp, and it must come
    // before Open for the page to see the fixed day.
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
  record.sagaSolved = 23;
  record.dailySolved = 9;
  record.rowsSolved = 214;
  record.wrongRows = 37;
  // The counts stand in the order UnlockLetter, UnlockRandomLetters, ShowKeyboard, UnlockWord, as
  // the checks on the cards below show.
  record.powerUpsUsed = {12, 3, 5, 2};
  // Last solved the day before yesterday: the streak is broken, the best stays.
  record.streak = {5, 7, today - 2, 0, kNoon - 2 * 86400};
  // Each entry starts with its day and the rows solved on it. The 50 rows of fourteen days ago
  // must not count: they would raise the scale to 50 and shrink every bar in sight.
  record.history = {{today - 14, 50, 1}, {today - 13, 4, 1}, {today - 7, 10, 2}, {today - 1, 5, 0}, {today, 2, 1}};
  Write(record);
  Open();
  driver->TapButton("Tab.Stats");
  ASSERT_TRUE(Shown("Page.Stats"));
  EXPECT_EQ(Text("StatsHeading/Title"), "STATS");
  struct Case { const char* card; const char* shown; };
  // Puzzles solved adds both kinds, 23 from the saga and 9 daily, to 32. The current streak shows
  // 0 although the record still holds 5.
  for (auto c : {Case{"Stat.CurrentStreak", "0"}, Case{"Stat.BestStreak", "7"}, Case{"Stat.PuzzlesSolved", "32"},
                 Case{"Stat.DailySolved", "9"}, Case{"Stat.RowsSolved", "214"}, Case{"Stat.WrongRows", "37"}})
    EXPECT_EQ(Text(std::string(c.card) + "/Number"), c.shown) << c.card;
  for (auto [kind, shown] : {std::pair{"UnlockLetter", "12"}, std::pair{"UnlockRandomLetters", "3"},
                             std::pair{"ShowKeyboard", "5"}, std::pair{"UnlockWord", "2"}})
    EXPECT_EQ(Text(std::string("Stat.PowerUps/PowerUp.") + kind + "/Count"), shown) << kind;

  // Bar 13 is today, bar 0 thirteen days ago; the day before that is off the chart.
  const float plot = Get<RectTransform>("Stat.Chart/Plot").rectSize().y;
  // A plot over 200 units makes one row on a scale of 10 taller than 20, so the limit for an empty
  // day's bar below stays under any real count.
  ASSERT_GT(plot, 200);
  EXPECT_FLOAT_EQ(BarHeight(6), plot);  // the busiest day in sight
  // Heights are rows over the scale. The busiest visible day has 10 rows, which gives a scale of
  // 10, so 4 rows thirteen days ago fill 0.4 of the plot.
  EXPECT_FLOAT_EQ(BarHeight(0), plot * 0.4f);
  EXPECT_FLOAT_EQ(BarHeight(12), plot * 0.5f);
  EXPECT_FLOAT_EQ(BarHeight(13), plot * 0.2f);
  EXPECT_EQ(BarLook(13), &looks::kStatsBarToday);
  EXPECT_EQ(BarLook(12), &looks::kStatsBar);
  // Bar 5 is eight days ago, which has no entry in the history.
  EXPECT_EQ(BarLook(5), &looks::kStatsBarEmpty);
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
  // Today without rows wears the empty look; the look for today needs at least one row.
  EXPECT_EQ(BarLook(13), &looks::kStatsBarEmpty);
  driver->TapButton("Tab.Map");
  // The record changes while the map is showing, so only a fresh read on the second tap can bring
  // the new numbers.
  Statistics::Instance()->RowSolved();
  Statistics::Instance()->DailySolved(today, {kNoon, 0});
  driver->TapButton("Tab.Stats");
  EXPECT_EQ(Text("Stat.RowsSolved/Number"), "1");
  EXPECT_EQ(Text("Stat.CurrentStreak/Number"), "1");
  EXPECT_EQ(BarLook(13), &looks::kStatsBarToday);
  // One row on the smallest scale, 10, is a tenth of the plot.
  EXPECT_FLOAT_EQ(BarHeight(13), Get<RectTransform>("Stat.Chart/Plot").rectSize().y / 10);
}

// A first day of play: a short bar against a marked scale, not one that fills the panel, and
// today's initial standing out; with no rows at all the plot says what will show there.
TEST_F(StatsPageTest, AFirstDayStandsOnAMarkedScale) {
  StatisticsRecord record;
  record.rowsSolved = 3;
  record.history = {{today, 3, 0}};
  Write(record);
  Open();
  driver->TapButton("Tab.Stats");
  const float plot = Get<RectTransform>("Stat.Chart/Plot").rectSize().y;
  EXPECT_FLOAT_EQ(BarHeight(13), plot * 0.3f);
  EXPECT_EQ(Text("Stat.Chart/Plot/Scale.Top"), "10");
  EXPECT_EQ(Text("Stat.Chart/Plot/Scale.Middle"), "5");
  EXPECT_FALSE(Shown("Stat.Chart/Plot/Empty"));
  EXPECT_EQ(Get<engine::Text>("Stat.Chart/Weekday.13").color, looks::kGold);
  EXPECT_NE(Get<engine::Text>("Stat.Chart/Weekday.12").color, looks::kGold);

  Relaunch();
  // The clock is set again for the relaunched engine, so today stays the day the fixture counts
  // from.
  static_cast<NullPlatform&>(engine().platform()).wallClock = {kNoon, 0};
  Write(StatisticsRecord{});
  Open();
  driver->TapButton("Tab.Stats");
  EXPECT_TRUE(Shown("Stat.Chart/Plot/Empty"));
  EXPECT_EQ(Text("Stat.Chart/Plot/Scale.Top"), "10");
}

// The scale is the smallest of 10, 20, 50, 100 and so on that holds the busiest day. A day that
// equals a step stays on it, so 20 gives 20 while 21 gives 50.
TEST(StatsScaleTest, TheScaleIsARoundNumberAboveTheBusiestDay) {
  struct Case { int busiest, scale; };
  for (auto c : {Case{0, 10}, Case{3, 10}, Case{10, 10}, Case{11, 20}, Case{20, 20}, Case{21, 50}, Case{50, 50},
                 Case{51, 100}, Case{1999, 2000}})
    EXPECT_EQ(StatsDisplay::ScaleFor(c.busiest), c.scale) << c.busiest;
}

// Relative luminance, from 0 for black to 1 for white: each channel is first made linear, then
// weighted by how bright the eye finds it.
double Luminance(Color c) {
  auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Every label on the page, against the card or panel under it, reads at 4.5:1 or better.
TEST_F(StatsPageTest, EveryLabelReadsAgainstItsCard) {
  Open();
  driver->TapButton("Tab.Stats");
  int labels = 0;
  for (engine::Text* text : Object("Page.Stats").GetComponentsInChildren<engine::Text>(true)) {
    const Image* under = nullptr;
    // Climbs to the nearest ancestor whose image has a shape other than a plain rectangle; that is
    // the card or panel the label is read against.
    for (GameObject* o = text->gameObject().parent(); o && !under; o = o->parent())
      if (auto* image = o->GetComponent<Image>(); image && image->sprite && image->sprite->shape != Shape::Rect)
        under = image;
    if (!under) continue;  // the header's title, on the bar
    const double a = Luminance(text->color), b = Luminance(under->sprite->color);
    // The lighter colour goes on top, so light text on dark and dark on light measure alike. Black
    // on white gives 1.05 / 0.05, or 21.
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    EXPECT_GE(ratio, 4.5) << text->gameObject().name << " \"" << text->text << "\" on " << under->sprite->name;
    ++labels;
  }
  // Labels skipped above are not counted, so this fails if the search stops finding cards and the
  // loop checks next to nothing.
  EXPECT_GT(labels, 20);
}

}  // namespace
