// Benchmarks of the target range: a frame with one shot (the ray, the score, the hole mark and the
// running total) and drawing the range with ten holes and the in-game dialog off screen, at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "backend/presentation.h"
#include "bench/offscreen_frames.h"
#include "content/game_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/screen_service.h"
#include "engine/startup/engine_services.h"
#include "game/mode3/fps_target_controller.h"
#include "game/mode3/hand_controller.h"
#include "game/mode3/ui_ingame_fps_target.h"
#include "shell/constants/sc_static.h"

namespace {

engine::AppConfig rangeConfig() {
  engine::setLogPrinting(false);
  engine::AppConfig config;
  config.dataDirectory = std::filesystem::temp_directory_path() / "gunsim-bench-range";
  return config;
}

// The range turned to landscape, level 1 started and its dialog popped in.
gunsim::UIIngameFpsTarget* startLevel(engine::Application& app) {
  gunsim::RegisterGameContent(app);
  app.scenes().loadSceneNow(gunsim::ScStatic::MODE_TARGET);
  app.stepFrames(engine::ScreenService::kDefaultOrientationDelayFrames + 2);
  gunsim::FPSTargetController::instance->LoadLevel(0);
  app.advance(0.5);
  return gunsim::UIIngameFpsTarget::Instance();
}

// Puts the muzzle at a point of the board, measured from its centre.
void aim(gunsim::HandController& hand, engine::Vec2 offset) {
  const engine::Vec3 muzzle = hand.point->transform().position();
  hand.transform().setPosition(hand.transform().position() +
                               engine::Vec3{offset.x - muzzle.x, offset.y - muzzle.y, 0});
}

void BM_Frame_FpsTarget_Shot(benchmark::State& state) {
  engine::Application app(rangeConfig());
  engine::createEngineServices(app);
  gunsim::UIIngameFpsTarget* dialog = startLevel(app);
  gunsim::HandController& hand = *gunsim::FPSTargetController::instance->currentGun;
  const engine::Vec2 aims[] = {{0, 0}, {0.5f, -0.3f}, {-1.1f, 0.7f}, {1.5f, 1.5f}, {-0.2f, 1.0f}};
  int shot = 0;
  for (auto _ : state) {
    aim(hand, aims[shot % 5]);
    dialog->bulletNumber = 10;  // the level never ends, so every frame is a frame of play
    dialog->Shoot();
    app.step(1.0 / 60);
    if (++shot % 100 == 0) {
      state.PauseTiming();
      hand.ResetData();
      gunsim::FPSTargetController::instance->_listPoint.clear();
      app.step(1.0 / 60);
      state.ResumeTiming();
    }
  }
  state.counters["holes"] = double(hand.posBullet->childCount());
}
BENCHMARK(BM_Frame_FpsTarget_Shot)->Unit(benchmark::kMicrosecond);

void BM_Render_FpsTarget(benchmark::State& state) {
  engine::Application app(rangeConfig());
  engine::createEngineServices(app);
  backend::Presentation presentation(app);
  gunsim::UIIngameFpsTarget* dialog = startLevel(app);
  gunsim::HandController& hand = *gunsim::FPSTargetController::instance->currentGun;
  dialog->bulletNumber = 20;
  for (int i = 0; i < 10; ++i) {
    aim(hand, {0.12f * float(i) - 0.6f, 0.09f * float(i % 4) - 0.2f});
    dialog->Shoot();
    app.step(1.0 / 60);
  }
  app.advance(0.5);
  const engine::ScreenService& screen = engine::ScreenService::current();
  MeasureOffscreenFrames(state, app, presentation, screen.width(), screen.height());
  state.counters["holes"] = double(hand.posBullet->childCount());
}
BENCHMARK(BM_Render_FpsTarget)->Unit(benchmark::kMillisecond);

}  // namespace
