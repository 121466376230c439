/*
 * Looks up a fixed list of vibration times for a haptic call and its value.
 */
#include "frontend/sdl/VibrationPattern.h"

namespace sdlfront {

std::vector<int> VibrationPattern(engine::HapticCall call, int value) {
  switch (call) {
    case engine::HapticCall::Selection: return {5};
    case engine::HapticCall::Impact:  // light, medium, heavy
      if (value == 0) return {10};
      if (value == 1) return {20};
      if (value == 2) return {35};
      return {};
    case engine::HapticCall::Notification:  // success, warning, error
      if (value == 0) return {15, 60, 15};
      if (value == 1) return {30, 80, 30};
      // Three pulses of 40 with two gaps of 60, 240 milliseconds in all.
      if (value == 2) return {40, 60, 40, 60, 40};
      return {};
  }
  // Reached for a call that matches no case.
  return {};
}

}  // namespace sdlfront
