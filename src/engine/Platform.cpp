/*
 * Turns the steady clock's reading into fractional seconds, without any device.
 */
#include "engine/Platform.h"

#include <chrono>

namespace engine {

double NullPlatform::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
