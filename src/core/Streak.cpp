#include "core/Streak.h"

#include <algorithm>
#include <climits>

namespace {

// Days from the last counted solve to `now`, seen by today's zone and by the last solve's zone;
// the nearer of the two decides whether a day was missed.
struct Gap {
  int64_t here;
  int64_t nearest;
};

Gap GapTo(const StreakState& state, const engine::WallClock& now) {
  int64_t here = engine::LocalDay(now) - *state.lastDay;
  int64_t there = engine::LocalDay({now.unixSeconds, state.lastOffsetMinutes}) - *state.lastDay;
  return {here, std::min(here, there)};
}

}  // namespace

StreakState Streak::Solved(const StreakState& state, const engine::WallClock& now) {
  StreakState next = state;
  if (!state.lastDay) {
    next.current = 1;
  } else {
    if (now.unixSeconds < state.lastUnixSeconds) return state;
    Gap gap = GapTo(state, now);
    if (gap.here <= 0) return state;
    // A file may hold the largest count; it stays there.
    next.current = gap.nearest <= 1 ? std::min(state.current, INT_MAX - 1) + 1 : 1;
  }
  next.best = std::max(next.best, next.current);
  next.lastDay = engine::LocalDay(now);
  next.lastOffsetMinutes = now.utcOffsetMinutes;
  next.lastUnixSeconds = now.unixSeconds;
  return next;
}

int Streak::Current(const StreakState& state, const engine::WallClock& now) {
  if (!state.lastDay) return 0;
  return GapTo(state, now).nearest <= 1 ? state.current : 0;
}
