// The headless run's wall clock.
#include "app/headless_clock.h"

#include <chrono>
#include <cmath>

#include "engine/core/application.h"

namespace gunsim_app {

std::shared_ptr<engine::ManualWallClock> MakeHeadlessWallClock() {
  engine::SystemWallClock system;
  const engine::UtcTime now = system.utcNow();
  // The local offset is read once, for this moment, and handed over with the start time.
  return std::make_shared<engine::ManualWallClock>(now, system.localOffsetAt(now));
}

void FollowFrames(engine::Application& app, std::shared_ptr<engine::ManualWallClock> clock) {
  // The hook shares ownership of the clock, but holds the application by reference.
  app.addPhaseHook(engine::FramePhase::AfterTime, engine::PhaseRank::kBeforeEngine, "headless wall clock",
                   [&app, clock = std::move(clock)] {
                     const double seconds = app.time().unscaledDeltaTime;
                     // Rounded to whole microseconds: a step of 1/60 s adds 16667, so 60 frames
                     // make 1.00002 s.
                     clock->advance(std::chrono::microseconds(std::llround(seconds * 1e6)));
                   });
}

}  // namespace gunsim_app
