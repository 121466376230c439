#include "engine/Random.h"

namespace engine {

void Random::Seed(uint64_t seed) {
  state_ = seed ? seed : 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 4; ++i) Next();
}

uint32_t Random::Next() {
  // xorshift64*: small, fast and identical on every platform.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

int Random::Range(int n) {
  if (n <= 0) return 0;
  // Rejection keeps every value equally likely.
  uint32_t limit = UINT32_MAX - UINT32_MAX % static_cast<uint32_t>(n);
  uint32_t v;
  do v = Next(); while (v >= limit);
  return static_cast<int>(v % static_cast<uint32_t>(n));
}

float Random::Range(float lo, float hi) {
  float u = static_cast<float>(Next() / 4294967295.0);
  return lo + (hi - lo) * u;
}

}  // namespace engine
