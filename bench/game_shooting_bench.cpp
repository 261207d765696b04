// Benchmarks of the home screen and mode 1: one frame of automatic fire (a full row, shots with their
// flashes, cases, torch blinks and recoil tweens; nothing drawn), loading "GameShooting" with every gun
// tile, and drawing the home screen off screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/presentation.h"
#include "bench/offscreen_frames.h"
#include "content/game_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/mode1/game_manager.h"
#include "game/mode1/ui_ingame_shooting.h"
#include "shell/constants/sc_static.h"

namespace {

constexpr int kCycloneLmg = 8;  // the 100-round machine gun: the longest row

std::unique_ptr<engine::Application> BootGameShooting() {
  engine::setLogPrinting(false);
  engine::AppConfig config;
  config.dataDirectory = std::filesystem::temp_directory_path() / "gunsim-bench-game-shooting";
  auto app = std::make_unique<engine::Application>(config);
  gunsim::RegisterGameContent(*app);
  app->scenes().loadSceneNow(gunsim::ScStatic::MODE_SHOOTING);
  app->stepFrames(2);
  return app;
}

void BM_Frame_GameShooting_AutoFire(benchmark::State& state) {
  auto app = BootGameShooting();
  gunsim::GameManager::Instance()->LoadGunShooting(kCycloneLmg);
  app->stepFrames(30);
  gunsim::UIIngameShooting::Instance()->OnAutoMode();
  engine::Input::current().pressFinger(0, {540, 1000});
  app->stepFrames(60);  // shots, their objects and the blinks under way
  int shots = 0;
  for (auto _ : state) {
    app->stepFrames(1);
    gunsim::UIIngameShooting* dialog = gunsim::UIIngameShooting::Instance();
    if (dialog->BulletsLeft() < 95) {
      state.PauseTiming();
      shots += 100 - dialog->BulletsLeft();
      dialog->SpawBulletLimit(100);
      state.ResumeTiming();
    }
  }
  state.counters["shots"] = double(shots);
}
BENCHMARK(BM_Frame_GameShooting_AutoFire)->Unit(benchmark::kMicrosecond);

void BM_Scene_LoadGameShooting(benchmark::State& state) {
  auto app = BootGameShooting();
  for (auto _ : state) {
    app->scenes().loadSceneNow(gunsim::ScStatic::MODE_SHOOTING);
    app->stepFrames(1);  // the home screen's first frame builds the tiles
  }
  size_t tiles = 0;
  for (const char* page : {"PageShooting", "PageFps", "PageTarget"})
    if (engine::SceneObject* content =
            engine::find(std::string("HomeCanvas/ListArea/") + page + "/Viewport/Content"))
      tiles += content->childCount();
  state.counters["tiles"] = double(tiles);
}
BENCHMARK(BM_Scene_LoadGameShooting)->Unit(benchmark::kMillisecond);

void BM_Render_Home(benchmark::State& state) {
  auto app = BootGameShooting();
  backend::Presentation presentation(*app);
  app->stepFrames(10);  // the list's height is fitted after five frames
  MeasureOffscreenFrames(state, *app, presentation);
}
BENCHMARK(BM_Render_Home)->Unit(benchmark::kMillisecond);

}  // namespace
