// Clocks that follow an application's frames, as in gunsim's headless runs: the wall clock and the
// monotonic clock (the SDK stand-ins' latencies) both move by each frame's unscaled step, so a live
// stand-in answers after its latency in game time and a long session runs as fast as the machine
// allows. The monotonic clock is safe to read from the live stand-ins' worker thread.
#pragma once

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/clock.h"

namespace testing_support {

struct FrameClocks {
  std::shared_ptr<engine::ManualWallClock> wall = std::make_shared<engine::ManualWallClock>(
      engine::UtcTime{std::chrono::seconds{1714564800}}, std::chrono::seconds{7200});
  std::shared_ptr<engine::ManualMonotonicClock> monotonic = std::make_shared<engine::ManualMonotonicClock>();

  // Gives the configuration both clocks.
  void configure(engine::AppConfig& config) const {
    config.wallClock = wall;
    config.realClock = monotonic;
  }
  // Moves both clocks at the start of each of the application's frames.
  void follow(engine::Application& app) const {
    app.addPhaseHook(engine::FramePhase::AfterTime, engine::PhaseRank::kBeforeEngine, "frame clocks",
                     [&app, wall = wall, monotonic = monotonic] {
                       const double step = app.time().unscaledDeltaTime;
                       monotonic->advance(step);
                       wall->advance(std::chrono::microseconds(std::llround(step * 1e6)));
                     });
  }
};

}  // namespace testing_support
