// Benchmarks of the tween service: one frame's advance of many running tweens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/startup/engine_services.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_factory.h"

namespace {

// Half the tweens move scene objects (the common case: panels, guns, icons), half are number tweens
// with a callback; all run far longer than the benchmark, so every iteration advances all of them.
void BM_Tweens_Advance(benchmark::State& state) {
  engine::setLogPrinting(false);
  engine::AppConfig config;
  config.dataDirectory = std::filesystem::temp_directory_path() / "gunsim-bench-tweens";
  engine::Application app(config);
  engine::createEngineServices(app);
  const int count = int(state.range(0));
  std::vector<float> values(size_t(count), 0.f);
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      auto* object = engine::createObject("T");
      engine::tweenLocalPosition(object->transform(), {float(i), 1, 0}, 1e6).setEase(engine::Ease::OutCubic);
    } else {
      engine::tweenNumber(0, 1, 1e6, [&values, i](float v) { values[size_t(i)] = v; })
          .setEase(engine::Ease::InOutSine)
          .setUnscaledTime();
    }
  }
  app.stepFrames(2);  // every tween has started
  auto& service = engine::tweens();
  for (auto _ : state) service.advance(engine::toTimeTicks(1.0 / 60), engine::toTimeTicks(1.0 / 60));
  benchmark::DoNotOptimize(values.data());
  state.counters["tweens"] = double(service.activeCount());
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_Tweens_Advance)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
