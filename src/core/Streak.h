// The daily streak: how many calendar days in a row the player has solved the day's puzzle, and
// the most they ever had. A value type; Streak's functions are pure (any thread). The store that
// keeps it is Statistics.
//
// The rules, by the player's local calendar day (engine::LocalDay of the clock at the solve):
// - The first solve starts a streak of 1.
// - Solving again on the same local day counts once.
// - A solve on the day after the last counted one adds one; a later day starts again at 1.
// - The best streak never falls.
// - A clock set backwards never adds a day: a solve whose local day is at or before the last
//   counted day, or whose unix time is before the last counted solve's, changes nothing, so the
//   day it falls on can still count once when the clock is right again.
// - A change of time zone never costs a day: "missed" is judged both in the last solve's UTC
//   offset and in today's, and the day counts as consecutive when either says so. Flying west can
//   make today's local date equal the last one (the same puzzle: counts once); flying east across
//   the date line can skip a date (the last solve's zone still says "the next day": consecutive).
// - Current shows 0 once both views say a day has passed without a solve.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/Calendar.h"

struct StreakState {
  int current = 0;
  int best = 0;
  // The last counted solve: its local day (none before the first), UTC offset and unix time.
  std::optional<int64_t> lastDay;
  int lastOffsetMinutes = 0;
  int64_t lastUnixSeconds = 0;
  bool operator==(const StreakState&) const = default;
};

struct Streak {
  // Today's daily solved at `now`: the new state.
  static StreakState Solved(const StreakState& state, const engine::WallClock& now);
  // The current streak as shown at `now`: 0 once a day has been missed.
  static int Current(const StreakState& state, const engine::WallClock& now);
};
