/*
 * Converts between dates and day counts by integer arithmetic, and finds the player's day by
 * adding the UTC offset before dividing by a day's seconds. DayNumber and DateOfDay undo each
 * other by sharing the March-based year, and parsed text must pass a calendar check before it
 * becomes a date.
 */
#include "engine/Calendar.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Rounds down where C++ division rounds towards zero: FloorDiv(-1, 86400) is -1, so the second
// before 1970 falls on day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

}  // namespace

// Howard Hinnant's days-from-civil: eras of 400 years, each of 146,097 days, starting in March so
// that the leap day ends the year.
int64_t DayNumber(const CivilDate& date) {
  int64_t y = date.year - (date.month <= 2);
  int64_t era = FloorDiv(y, 400);
  int64_t yoe = y - era * 400;
  // Days since 1 March: April gives (153 * 1 + 2) / 5 = 31, May gives 61.
  int64_t doy = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate DateOfDay(int64_t day) {
  int64_t z = day + 719468;
  int64_t era = FloorDiv(z, 146097);
  int64_t doe = z - era * 146097;
  // Day 0 has doe 135080, hence yoe 369, doy 306 and mp 10, which is January 1970.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// 1970-01-01 was a Thursday.
int Weekday(int64_t day) { return static_cast<int>(((day + 3) % 7 + 7) % 7); }

int64_t LocalDay(const WallClock& clock) {
  return FloorDiv(clock.unixSeconds + int64_t{clock.utcOffsetMinutes} * 60, 86400);
}

std::string IsoDate(const CivilDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CivilDate> ParseIsoDate(const std::string& text) {
  CivilDate date;
  int used = 0;
  // %n does not add to sscanf's result, so a full match returns 3.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &date.year, &date.month, &date.day, &used) != 3 ||
      used != 10 || text[4] != '-' || text[7] != '-')
    return std::nullopt;
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month))
    return std::nullopt;
  return date;
}

WallClock SystemWallClock() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {static_cast<int64_t>(now), static_cast<int>(local.tm_gmtoff / 60)};
}

}  // namespace engine
