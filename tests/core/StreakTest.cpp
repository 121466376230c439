/*
 * Runs a table of solve histories through Streak and checks the resulting streak, the best, and
 * the number shown at a later moment. Each local time in the table becomes a UTC instant plus
 * offset through Clock(), and each solve feeds the state returned by the one before, so the order
 * within a case matters.
 */
#include "core/Streak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A moment as the player's clock shows it: local date and time, and the zone's UTC offset.
struct Moment {
  const char* local;  // "YYYY-MM-DD HH:MM"
  int offsetMinutes;
};

// Reads the fields at fixed positions, so the text must keep its exact layout. An unreadable date
// fails the test but falls back to a default date instead of dereferencing an empty optional.
engine::WallClock Clock(const Moment& m) {
  std::string text = m.local;
  auto date = engine::ParseIsoDate(text.substr(0, 10));
  EXPECT_TRUE(date) << text;
  int64_t minutes = std::stoi(text.substr(11, 2)) * 60 + std::stoi(text.substr(14, 2));
  int64_t localSeconds = engine::DayNumber(date.value_or(engine::CivilDate{})) * 86400 + minutes * 60;
  // Local time minus the offset is UTC: 16:00 on 1 March at -600 minutes becomes 02:00 on 2 March.
  return {localSeconds - int64_t{m.offsetMinutes} * 60, m.offsetMinutes};
}

// Minutes east of UTC. The outermost two are 26 hours apart, which is how a solve less than a day
// later can carry a date two ahead.
constexpr int kTokyo = 9 * 60, kHonolulu = -10 * 60, kKiritimati = 14 * 60, kBaker = -12 * 60, kParis = 60;

struct Case {
  const char* what;
  std::vector<Moment> solves;
  // The stored values after the last solve. `shown` may be lower than `current`, since a streak
  // that has lapsed reads as 0 without a new solve.
  int current, best;
  Moment shownAt;
  int shown;
};

// Travel cases turn on the zone of the last solve. After a solve on 1 March at offset 0, 05:00 on
// 3 March in kTokyo is still 20:00 on 2 March there, so the streak shows; 12:00 is 03:00 on 3
// March, a missed day, so a solve starts again at one.
const Case kCases[] = {
    {"nothing solved", {}, 0, 0, {"2027-03-01 12:00", 0}, 0},
    {"a first solve starts at one", {{"2027-03-01 09:00", 0}}, 1, 1, {"2027-03-01 23:59", 0}, 1},
    {"the same day twice counts once",
     {{"2027-03-01 00:01", 0}, {"2027-03-01 23:59", 0}}, 1, 1, {"2027-03-02 23:59", 0}, 1},
    {"consecutive days add one each, even a minute apart",
     {{"2027-03-01 23:59", 0}, {"2027-03-02 00:01", 0}, {"2027-03-03 12:00", 0}}, 3, 3, {"2027-03-04 23:59", 0}, 3},
    {"a missed day starts again at one; the best stays",
     {{"2027-03-01 12:00", 0}, {"2027-03-02 12:00", 0}, {"2027-03-03 12:00", 0}, {"2027-03-05 12:00", 0}}, 1, 3,
     {"2027-03-05 13:00", 0}, 1},
    {"shown as 0 once the day after the last solve has passed",
     {{"2027-03-01 12:00", 0}, {"2027-03-02 12:00", 0}}, 2, 2, {"2027-03-04 00:00", 0}, 0},
    {"the best never falls",
     {{"2027-03-01 12:00", 0}, {"2027-03-02 12:00", 0}, {"2027-03-03 12:00", 0}, {"2027-03-05 12:00", 0},
      {"2027-03-06 12:00", 0}},
     2, 3, {"2027-03-08 12:00", 0}, 0},
    {"a clock set back days adds nothing, and the right day still counts once",
     {{"2027-03-05 12:00", 0}, {"2027-03-03 12:00", 0}, {"2027-03-04 12:00", 0}, {"2027-03-05 18:00", 0},
      {"2027-03-06 12:00", 0}},
     2, 2, {"2027-03-03 12:00", 0}, 2},
    {"set back a day then forward again: that day is not counted twice",
     {{"2027-03-01 12:00", 0}, {"2027-02-28 12:00", 0}, {"2027-03-01 13:00", 0}, {"2027-03-02 12:00", 0}}, 2, 2,
     {"2027-03-03 12:00", 0}, 2},
    {"a clock set back whose new zone shows a later date adds nothing",
     {{"2027-03-01 23:00", 0}, {"2027-03-02 02:00", 5 * 60}}, 1, 1, {"2027-03-02 12:00", 0}, 1},
    {"flying west to the same local date: the same puzzle counts once, the next day adds one",
     {{"2027-03-01 23:00", kTokyo}, {"2027-03-01 16:00", kHonolulu}, {"2027-03-02 10:00", kHonolulu}}, 2, 2,
     {"2027-03-03 12:00", kHonolulu}, 2},
    {"flying east across the date line skips a date but costs no day",
     {{"2027-03-01 20:00", kHonolulu}, {"2027-03-03 09:00", kTokyo}}, 2, 2, {"2027-03-03 20:00", kTokyo}, 2},
    {"from the last zone to the first one: two dates ahead, still consecutive",
     {{"2027-03-01 01:00", kBaker}, {"2027-03-03 00:30", kKiritimati}}, 2, 2, {"2027-03-03 23:00", kKiritimati}, 2},
    {"after flying east the streak still shows while the last zone says the next day",
     {{"2027-03-01 12:00", 0}}, 1, 1, {"2027-03-03 05:00", kTokyo}, 1},
    {"a real miss in a new zone still starts again",
     {{"2027-03-01 12:00", 0}, {"2027-03-03 12:00", kTokyo}}, 1, 1, {"2027-03-03 13:00", kTokyo}, 1},
    {"a summer time change keeps the days",
     {{"2027-03-27 23:30", kParis}, {"2027-03-28 23:30", 2 * 60}, {"2027-03-29 00:30", 2 * 60}}, 3, 3,
     {"2027-03-30 23:00", 2 * 60}, 3},
};

TEST(StreakTest, CountsLocalDaysThroughRepeatsMissesClockChangesAndTravel) {
  for (const Case& c : kCases) {
    // Starts fresh for each case, so no streak leaks from one row into the next.
    StreakState state;
    for (const Moment& m : c.solves) state = Streak::Solved(state, Clock(m));
    EXPECT_EQ(state.current, c.current) << c.what;
    EXPECT_EQ(state.best, c.best) << c.what;
    EXPECT_EQ(Streak::Current(state, Clock(c.shownAt)), c.shown) << c.what;
  }
}

}  // namespace
