// A seedable random source: integer ranges, floats and 128-bit identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : engine_(seed) {}
  void seed(uint64_t seed) { engine_.seed(seed); }
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float value();
  // A random 128-bit identifier, comparable as a sort key.
  std::array<uint64_t, 2> guid();

 private:
  std::mt19937_64 engine_;
};

// The running application's random source (a process-wide one when no application runs).
Random& random();

}  // namespace engine
