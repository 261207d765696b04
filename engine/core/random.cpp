// The seedable random source.
#include "engine/core/random.h"

#include "engine/core/application.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
  // An empty range draws nothing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends: range(0, 3) draws from 0 to 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(engine_);
}

float Random::value() { return range(0.f, 1.f); }

std::array<uint64_t, 2> Random::guid() { return {engine_(), engine_()}; }

Random& random() {
  if (Application* app = Application::current()) return app->random();
  // One per thread, each starting from the default seed, so threads repeat the same sequence.
  static thread_local Random fallback;
  return fallback;
}

}  // namespace engine
