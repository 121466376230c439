// One seedable uniform generator (xorshift-style, the same sequence on every platform).
#pragma once
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t Next();
  // Integer in [0, n); 0 when n <= 0.
  int Range(int n);
  // Float in [lo, hi], both ends included.
  float Range(float lo, float hi);

 private:
  uint64_t state_ = 0;
};

}  // namespace engine
