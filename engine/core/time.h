// Game time of the running application: time scale, scaled and unscaled clocks, frame count.
//
// The clocks count whole ticks, and seconds are derived from the counts instead of being summed, so a
// wait or tween of a whole number of frames ends on exactly that frame at every time scale. A tick is
// 1/705,600,000 s: the frame lengths of 24 to 240 frames a second and every time with up to five
// decimals (0.1 s, 1.5 s, 0.00025 s) are whole numbers of ticks.
#pragma once

#include <cstdint>

namespace engine {

using TimeTicks = int64_t;
inline constexpr TimeTicks kTimeTicksPerSecond = 705'600'000;

// Seconds to the nearest tick. NaN counts as 0; values past what the clock holds (about 400 years)
// saturate, so an infinite wait never ends and a negative infinite one ends at once.
TimeTicks toTimeTicks(double seconds);
inline double toSeconds(TimeTicks ticks) { return double(ticks) / double(kTimeTicksPerSecond); }

struct TimeState {
  float timeScale = 1;
  // The clocks. Only the frame writes them.
  TimeTicks ticks = 0;               // scaled, since start
  TimeTicks unscaledTicks = 0;       // real, since start (by the frame clock)
  TimeTicks deltaTicks = 0;          // this frame, scaled
  TimeTicks unscaledDeltaTicks = 0;  // this frame, real
  // The same clocks in seconds, derived from the ticks at every frame.
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  uint64_t frameCount = 0;
  // Each frame's delta is clamped to this, so a stall never makes one giant step.
  double maximumDeltaTime = 0.2;

  // Moves the clocks on by one frame of `unscaled` ticks, scaled by the time scale.
  void advanceFrame(TimeTicks unscaled);
};

// Class-wide access to the running application's time (zeros when none runs).
struct Time {
  static float timeScale();
  static void setTimeScale(float scale);  // negative values and NaN count as 0
  static double deltaTime();
  static double unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static uint64_t frameCount();
};

}  // namespace engine
