// Benchmarks of the stage catalogue: exporting and restoring the progress of a large catalogue.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/startup/engine_services.h"
#include "stages/stage_datas.h"

namespace {

// A fresh data folder per run, so trial times left by an earlier run cannot change the work done.
std::filesystem::path freshFolder() {
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() / ("gunsim-bench-stages-" + std::to_string(seed()));
  std::filesystem::create_directories(folder);
  return folder;
}

// stages × levelsPerStage levels of three steps, named and numbered as a shipped catalogue is, with some
// progress: stars, ranks, unlocks and a few trial ends.
gunsim::StageDatas catalogueOf(int levels) {
  constexpr int kLevelsPerStage = 50;
  gunsim::StageDatas catalogue;
  for (int i = 0; i < levels; ++i) {
    if (i % kLevelsPerStage == 0) catalogue.list.emplace_back();
    gunsim::StageLevel& level = catalogue.list.back().levels.emplace_back();
    level.name = "Room " + std::to_string(i);
    level.stages.resize(3);
    level.stages[0].currentStars = i % 4;
    level.isUnlocked = i % 3 != 2;
  }
  catalogue.UpdateIndex();
  catalogue.UpdateIdByName();
  for (gunsim::Stage& stage : catalogue.list)
    for (gunsim::StageLevel& level : stage.levels) {
      level.UpdateSaveData();
      if (level.index % 100 == 0) level.timeTrial(gunsim::DateTime::Now().AddDays(1));
    }
  return catalogue;
}

void BM_Stages_ExportRestore(benchmark::State& state) {
  engine::setLogPrinting(false);
  const std::filesystem::path folder = freshFolder();
  {
    engine::AppConfig config;
    config.dataDirectory = folder;
    engine::Application app(config);
    engine::createEngineServices(app);
    gunsim::StageDatas catalogue = catalogueOf(int(state.range(0)));
    for (auto _ : state) {
      std::vector<gunsim::StageData> records = catalogue.saveDataList();
      catalogue.UpdateFromSaveData(&records);
      benchmark::DoNotOptimize(records.data());
    }
    state.counters["levels"] = double(catalogue.totalLevel());
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_Stages_ExportRestore)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
