// When the window loop should run its next frame. While something moves (busy) frames come at
// the target rate, on a fixed schedule that does not drift and does not rush to catch up after a
// stall; when nothing moves the loop may sleep until input arrives or the idle interval passes.
// Times are seconds from any fixed origin. A plain value owned by the window loop.
#pragma once

namespace sdlfront {

class FramePacer {
 public:
  static constexpr int kDefaultRate = 60;
  static constexpr double kIdleInterval = 0.25;  // an idle scene still gets a few frames a second

  // targetFrameRate <= 0 means the default.
  void SetTargetFrameRate(int targetFrameRate);
  double frameInterval() const { return interval_; }

  // The time the loop may sleep until, waking early for any input.
  double WakeTime(bool busy) const;
  bool Due(double now, bool busy) const { return now >= WakeTime(busy); }
  // Records that a frame ran at `now`.
  void FrameDone(double now);

 private:
  double interval_ = 1.0 / kDefaultRate;
  double next_ = 0;
  double last_ = -1e9;
};

}  // namespace sdlfront
