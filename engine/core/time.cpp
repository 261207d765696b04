// Tick conversions, the frame's clock step and class-wide time access through the running application.
#include "engine/core/time.h"

#include <cmath>
#include <limits>

#include "engine/core/application.h"

namespace engine {
namespace {
TimeState* state() {
  Application* app = Application::current();
  return app ? &app->time() : nullptr;
}

// Kept well inside int64 so that adding two clock values never overflows.
constexpr TimeTicks kMaximumTicks = std::numeric_limits<TimeTicks>::max() / 4;

TimeTicks roundedTicks(double ticks) {
  if (std::isnan(ticks)) return 0;
  ticks = std::round(ticks);
  if (ticks >= double(kMaximumTicks)) return kMaximumTicks;
  if (ticks <= -double(kMaximumTicks)) return -kMaximumTicks;
  return TimeTicks(ticks);
}
}  // namespace

TimeTicks toTimeTicks(double seconds) { return roundedTicks(seconds * double(kTimeTicksPerSecond)); }

void TimeState::advanceFrame(TimeTicks unscaled) {
  ++frameCount;
  unscaledDeltaTicks = unscaled;
  // The scaled step is rounded once per frame; time scales that are powers of two (1, 0.5, 0.25)
  // scale the usual frame lengths exactly.
  deltaTicks = timeScale > 0 ? roundedTicks(double(unscaled) * double(timeScale)) : 0;
  unscaledTicks += unscaledDeltaTicks;
  ticks += deltaTicks;
  unscaledDeltaTime = toSeconds(unscaledDeltaTicks);
  deltaTime = toSeconds(deltaTicks);
  unscaledTime = toSeconds(unscaledTicks);
  time = toSeconds(ticks);
}

float Time::timeScale() { return state() ? state()->timeScale : 1.f; }
void Time::setTimeScale(float scale) {
  if (auto* s = state()) s->timeScale = scale > 0 ? scale : 0;  // NaN counts as 0 too
}
double Time::deltaTime() { return state() ? state()->deltaTime : 0; }
double Time::unscaledDeltaTime() { return state() ? state()->unscaledDeltaTime : 0; }
double Time::time() { return state() ? state()->time : 0; }
double Time::unscaledTime() { return state() ? state()->unscaledTime : 0; }
uint64_t Time::frameCount() { return state() ? state()->frameCount : 0; }

}  // namespace engine
