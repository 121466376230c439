/*
 * Checks the vibration patterns made for haptic calls, which are lists of times that alternate
 * between on and off, starting with on. Length adds up the on times so that the impact strengths
 * can be compared by how long they vibrate. Known values must give a usable pattern, and values
 * outside the known range an empty one.
 */
#include "frontend/sdl/VibrationPattern.h"

#include <gtest/gtest.h>

using engine::HapticCall;
using sdlfront::VibrationPattern;

namespace {

int Length(const std::vector<int>& pattern) {
  int total = 0;
  // Stepping by two skips the pauses: {10, 20, 30} gives 10 + 30 = 40.
  for (size_t i = 0; i < pattern.size(); i += 2) total += pattern[i];  // the "on" times
  return total;
}

TEST(VibrationPatternTest, EveryKindVibratesAndStrongerImpactsLonger) {
  struct Case { HapticCall call; int value; };
  const Case kinds[] = {{HapticCall::Selection, 0},    {HapticCall::Impact, 0},       {HapticCall::Impact, 1},
                        {HapticCall::Impact, 2},       {HapticCall::Notification, 0}, {HapticCall::Notification, 1},
                        {HapticCall::Notification, 2}};
  for (const Case& c : kinds) {
    std::vector<int> p = VibrationPattern(c.call, c.value);
    SCOPED_TRACE(static_cast<int>(c.call) * 10 + c.value);
    ASSERT_FALSE(p.empty());
    // An odd count means the last entry is an on time, since those sit at even indexes.
    EXPECT_EQ(p.size() % 2, 1u);  // ends vibrating: a trailing pause would do nothing
    for (int ms : p) EXPECT_GT(ms, 0);
  }
  EXPECT_LT(Length(VibrationPattern(HapticCall::Impact, 0)), Length(VibrationPattern(HapticCall::Impact, 1)));
  EXPECT_LT(Length(VibrationPattern(HapticCall::Impact, 1)), Length(VibrationPattern(HapticCall::Impact, 2)));
  EXPECT_NE(VibrationPattern(HapticCall::Notification, 0), VibrationPattern(HapticCall::Notification, 2));
}

TEST(VibrationPatternTest, AnUnknownValueVibratesNot) {
  // Impact values run from 0 to 2 above, so 3 is the first one past the end.
  EXPECT_TRUE(VibrationPattern(HapticCall::Impact, 3).empty());
  EXPECT_TRUE(VibrationPattern(HapticCall::Notification, -1).empty());
}

}  // namespace
