// Calendar days and the wall clock. Days are counted from 1970-01-01 (day 0) in the proleptic
// Gregorian calendar; a player's day is the day of their local time. Pure; any thread.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What the platform's clock says: seconds since 1970-01-01 UTC, and how far the player's local
// time is ahead of UTC. Unlike Platform::Now this clock may jump, backwards too.
struct WallClock {
  int64_t unixSeconds = 0;
  int utcOffsetMinutes = 0;
};

struct CivilDate {
  int year = 1970, month = 1, day = 1;
  bool operator==(const CivilDate&) const = default;
};

int64_t DayNumber(const CivilDate& date);
CivilDate DateOfDay(int64_t day);
// 0 = Monday ... 6 = Sunday.
int Weekday(int64_t day);
// The day the clock's local time falls on.
int64_t LocalDay(const WallClock& clock);
// "2026-12-23".
std::string IsoDate(const CivilDate& date);
// A real date written as IsoDate writes it, or nothing.
std::optional<CivilDate> ParseIsoDate(const std::string& text);
// The machine's clock and time zone now.
WallClock SystemWallClock();

}  // namespace engine
