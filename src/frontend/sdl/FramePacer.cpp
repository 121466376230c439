#include "frontend/sdl/FramePacer.h"

#include <algorithm>

namespace sdlfront {

void FramePacer::SetTargetFrameRate(int rate) { interval_ = 1.0 / (rate > 0 ? rate : kDefaultRate); }

double FramePacer::WakeTime(bool busy) const { return busy ? next_ : std::max(next_, last_ + kIdleInterval); }

void FramePacer::FrameDone(double now) {
  last_ = now;
  // Keep the schedule (a frame that ran a little late does not push the next one back), but never
  // owe frames: after a stall the next one is a full interval away.
  next_ += interval_;
  if (next_ < now) next_ = now + interval_;
}

}  // namespace sdlfront
