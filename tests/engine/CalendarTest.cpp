/*
 * Checks the conversions between dates, day numbers counted from 1970-01-01 and local days against
 * known values and each other, with no engine or clock.
 */
#include <gtest/gtest.h>

#include "engine/Calendar.h"

using namespace engine;

namespace {

TEST(CalendarTest, DaysAndDatesRoundTripAcrossLeapYearsAndCenturies) {
  // Weekdays count from Monday as 0: day 0, a Thursday, is 3.
  struct Case { CivilDate date; int64_t day; int weekday; };
  const Case cases[] = {
      {{1970, 1, 1}, 0, 3},        {{1969, 12, 31}, -1, 2},    {{2000, 2, 29}, 11016, 1},
      {{2026, 12, 23}, 20810, 2},  {{2027, 1, 4}, 20822, 0},   {{2100, 3, 1}, 47541, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumber(c.date), c.day) << IsoDate(c.date);
    EXPECT_EQ(DateOfDay(c.day), c.date) << c.day;
    EXPECT_EQ(Weekday(c.day), c.weekday) << IsoDate(c.date);
  }
  // Day -800 falls in 1967 and day 150000 in 2380, so the walk crosses the epoch and the century
  // years 2100, 2200 and 2300, which have no leap day.
  for (int64_t day = -800; day < 150000; day += 13) ASSERT_EQ(DayNumber(DateOfDay(day)), day);
}

TEST(CalendarTest, TheLocalDayFollowsTheOffsetAcrossMidnight) {
  const int64_t midnight = 20810 * int64_t{86400};  // 2026-12-23 00:00 UTC
  EXPECT_EQ(LocalDay({midnight, 0}), 20810);
  EXPECT_EQ(LocalDay({midnight - 1, 0}), 20809);
  // The offset is in minutes: an hour west of UTC this midnight is still 23:00 of day 20809.
  EXPECT_EQ(LocalDay({midnight, -60}), 20809);
  EXPECT_EQ(LocalDay({midnight - 3600, 14 * 60}), 20810);
}

TEST(CalendarTest, OnlyRealDatesInIsoFormParse) {
  EXPECT_EQ(ParseIsoDate("2028-02-29"), (CivilDate{2028, 2, 29}));
  EXPECT_EQ(IsoDate({2027, 3, 9}), "2027-03-09");
  for (const char* text : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-10", "2027-01-10x", "", "abcd-ef-gh",
                           "2027/01/10", "2027-04-31"})
    EXPECT_FALSE(ParseIsoDate(text).has_value()) << text;
}

}  // namespace
