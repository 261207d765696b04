// Game time of the running application: time scale, scaled and unscaled deltas, frame count.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  float timeScale = 1;
  double deltaTime = 0;  // scaled
  double unscaledDeltaTime = 0;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start (by the frame clock)
  uint64_t frameCount = 0;
  // Each frame's delta is clamped to this, so a stall never makes one giant step.
  double maximumDeltaTime = 0.2;
};

// Class-wide access to the running application's time (zeros when none runs).
struct Time {
  static float timeScale();
  static void setTimeScale(float scale);  // negative values count as 0
  static double deltaTime();
  static double unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static uint64_t frameCount();
};

}  // namespace engine
