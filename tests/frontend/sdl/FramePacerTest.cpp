// Frames come at the target rate while something moves, and rarely when nothing does.
#include "frontend/sdl/FramePacer.h"

#include <gtest/gtest.h>

using sdlfront::FramePacer;

namespace {

TEST(FramePacerTest, BusyFramesKeepTheTargetRateWithoutDriftOrCatchUp) {
  FramePacer pacer;
  EXPECT_TRUE(pacer.Due(0, true));  // the first frame at once
  pacer.FrameDone(0);
  EXPECT_DOUBLE_EQ(pacer.WakeTime(true), 1.0 / 60);
  EXPECT_FALSE(pacer.Due(0.01, true));
  // A frame that ran 3 ms late does not push the schedule back.
  pacer.FrameDone(1.0 / 60 + 0.003);
  EXPECT_DOUBLE_EQ(pacer.WakeTime(true), 2.0 / 60);
  // After a stall the next frame is one interval away, not a burst of owed frames.
  pacer.FrameDone(1.0);
  EXPECT_DOUBLE_EQ(pacer.WakeTime(true), 1.0 + 1.0 / 60);
}

TEST(FramePacerTest, AnIdleLoopSleepsUntilTheIdleIntervalButBusyWakesAtOnce) {
  FramePacer pacer;
  pacer.FrameDone(10);
  EXPECT_DOUBLE_EQ(pacer.WakeTime(false), 10 + FramePacer::kIdleInterval);
  EXPECT_FALSE(pacer.Due(10.1, false));
  EXPECT_TRUE(pacer.Due(10.1, true));  // input arrived: draw now
}

TEST(FramePacerTest, TheTargetFrameRateSetsTheInterval) {
  struct Case {
    int rate;
    double interval;
  };
  for (auto c : {Case{30, 1.0 / 30}, Case{60, 1.0 / 60}, Case{120, 1.0 / 120}, Case{-1, 1.0 / 60}, Case{0, 1.0 / 60}}) {
    FramePacer pacer;
    pacer.SetTargetFrameRate(c.rate);
    EXPECT_DOUBLE_EQ(pacer.frameInterval(), c.interval) << c.rate;
  }
}

}  // namespace
