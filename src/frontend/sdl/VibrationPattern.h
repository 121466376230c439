// How a haptic request feels on a device that can only vibrate (the browser's navigator.vibrate):
// alternating on and off times in milliseconds, stronger impacts longer, notifications as
// patterns (success two short taps, warning two longer ones, error three). Empty for a request
// it does not know. A pure function; any thread.
#pragma once
#include <vector>

#include "engine/Platform.h"

namespace sdlfront {

std::vector<int> VibrationPattern(engine::HapticCall call, int value);

}  // namespace sdlfront
