// Benchmarks of the whole game headless: the road (assets/scenarios/road.txt, from the first scene on a
// fresh data folder, without its screenshots and with them written to a temporary folder), reported
// as game seconds played per wall second; and the start-up from "InitScene" to the home screen, as
// wall time per start, with the stand-ins answering as the shipped settings (assets/sdk/live.json) say
// (latencies, fill rates), each answer delivered in the frame it falls due in game time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "backend/presentation.h"
#include "backend/scenario.h"
#include "backend/scenario_runner.h"
#include "bench/bench_config.h"
#include "content/game_content.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/startup/engine_services.h"
#include "sdk/sdk_config.h"
#include "sdk/sdks.h"
#include "shell/constants/sc_static.h"
#include "tests/support/frame_clocks.h"

namespace {

namespace fs = std::filesystem;

// A headless application on an empty data folder whose clocks follow its frames.
struct HeadlessGame {
  testing_support::FrameClocks clocks;
  std::unique_ptr<engine::Application> app;

  explicit HeadlessGame(const char* folder) {
    engine::AppConfig config = benchConfig(folder);
    fs::remove_all(config.dataDirectory);
    config.headless = true;
    clocks.configure(config);
    app = std::make_unique<engine::Application>(config);
    clocks.follow(*app);
    engine::createEngineServices(*app);
  }
};

// The shipped road, with its screenshots sent under `folder`, or without them.
backend::Scenario Road(const std::optional<fs::path>& folder) {
  backend::Scenario road = backend::Scenario::load(fs::path(GUNSIM_ASSETS_DIR) / "scenarios" / "road.txt");
  auto isScreenshot = [](const backend::ScenarioCommand& command) {
    return command.op == backend::ScenarioOp::Screenshot;
  };
  if (!folder) std::erase_if(road.commands, isScreenshot);
  for (backend::ScenarioCommand& command : road.commands)
    if (isScreenshot(command)) command.text = (*folder / command.text).string();
  return road;
}

// The road's game seconds per wall second: the game alone (argument 0), or with its screenshots
// drawn off screen and written as PNG files (argument 1).
void BM_Road_Headless(benchmark::State& state) {
  const fs::path shots = fs::temp_directory_path() / "gunsim-bench-road-shots";
  const backend::Scenario road = Road(state.range(0) ? std::optional(shots) : std::nullopt);
  double gameSeconds = 0;
  for (auto _ : state) {
    HeadlessGame game("gunsim-bench-road");
    backend::Presentation presentation(*game.app);
    std::ostringstream quiet;
    backend::ScenarioRunner runner(presentation, quiet);
    gunsim::RegisterGameContent(*game.app);
    game.app->scenes().loadSceneNow(gunsim::ScStatic::CurrentScene);
    const backend::ScenarioResult result = runner.run(road);
    if (!result.passed) {
      state.SkipWithError(result.message.c_str());
      break;
    }
    gameSeconds += game.app->time().unscaledTime;
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  fs::remove_all(shots);
}
BENCHMARK(BM_Road_Headless)
    ->ArgName("screenshots")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_Startup_ToHome(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    HeadlessGame game("gunsim-bench-startup");
    auto& sdks = game.app->service<sdk::Sdks>();
    sdks.use(sdk::StandIns::stepped(sdks.environment(), sdk::SdkConfig::load(sdk::SdkConfig::defaultPath())));
    gunsim::RegisterGameContent(*game.app);
    game.app->scenes().loadSceneNow(gunsim::ScStatic::CurrentScene);
    constexpr int kMostFrames = 120 * 60;
    int frames = 0;
    for (; frames < kMostFrames; ++frames) {
      engine::SceneObject* home = engine::find("HomeCanvas");
      if (home && home->activeInHierarchy()) break;
      game.app->stepFrames(1);
    }
    if (frames == kMostFrames) {
      state.SkipWithError("the home screen did not show within 120 s of game time");
      break;
    }
    gameSeconds += game.app->time().unscaledTime;
  }
  state.counters["game_s_to_home"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Startup_ToHome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
