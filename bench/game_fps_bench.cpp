// Benchmarks of mode 2: a frame of the animated gun firing (no drawing), and drawing the 3D gun, the
// panel and the shot particles off screen at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "backend/presentation.h"
#include "bench/offscreen_frames.h"
#include "content/game_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/mode2/game_fps_manger.h"
#include "shell/constants/sc_static.h"

namespace {

// Frames between presses: just over the first gun's 0.12 s lock, so every press fires.
constexpr int kFramesPerShot = 8;

engine::AppConfig BenchConfig() {
  engine::AppConfig config;
  config.dataDirectory = std::filesystem::temp_directory_path() / "gunsim-bench-fps";
  std::filesystem::remove_all(config.dataDirectory);
  return config;
}

// Loads "GameFps" and fires for 10 s, so the shot objects (each lives 10 s) are at their steady count.
gunsim::GameFPSManger* StartFiring(engine::Application& app) {
  gunsim::RegisterGameContent(app);
  app.scenes().loadScene(gunsim::ScStatic::MODE_FPS);
  app.stepFrames(3);
  auto* manager = app.world().findObjectOfType<gunsim::GameFPSManger>();
  for (int frame = 0; frame < 600; ++frame) {
    if (frame % kFramesPerShot == 0) manager->OnShoot();
    app.stepFrames(1);
  }
  return manager;
}

void BM_Frame_GameFps(benchmark::State& state) {
  engine::setLogPrinting(false);
  engine::Application app(BenchConfig());
  gunsim::GameFPSManger* manager = StartFiring(app);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kFramesPerShot == 0) manager->OnShoot();
    app.stepFrames(1);
  }
  state.counters["objects"] = double(app.world().objectCount());
}
BENCHMARK(BM_Frame_GameFps)->Unit(benchmark::kMicrosecond);

void BM_Render_GameFps(benchmark::State& state) {
  engine::setLogPrinting(false);
  engine::Application app(BenchConfig());
  backend::Presentation presentation(app);
  StartFiring(app);
  MeasureOffscreenFrames(state, app, presentation);
}
BENCHMARK(BM_Render_GameFps)->Unit(benchmark::kMillisecond);

}  // namespace
