// Benchmarks of the ad network's provider on the stepped ads stand-in: one interstitial request to
// its delivered outcome with a ready ad, and two hours of seeded play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/ads/long_ad_session.h"
#include "tests/ads/provider_world.h"

namespace {

using Clock = std::chrono::steady_clock;

struct AdsBenchApp {
  std::shared_ptr<engine::ManualWallClock> wallClock = std::make_shared<engine::ManualWallClock>();
  std::unique_ptr<engine::Application> app;

  AdsBenchApp() {
    engine::setLogPrinting(false);
    engine::AppConfig config;
    config.dataDirectory = std::filesystem::temp_directory_path() / "gunsim-bench-ads";
    config.wallClock = wallClock;
    app = std::make_unique<engine::Application>(config);
  }
};

void BM_Ads_RequestToOutcome(benchmark::State& state) {
  AdsBenchApp bench;
  engine::Application& app = *bench.app;
  provider_testing::ProviderWorld world = provider_testing::ProviderWorld::Build();
  gunsim::AdMobData data = provider_testing::DefaultAdMobData();
  data.useInterSplash = false;
  data.useMrectOpen = false;
  data.preloadInter = true;  // each close loads the next ad
  auto settings = std::make_shared<gunsim::AdsSetting>(data);
  settings->SystemLogs = false;
  world.manager->SetAdsSetting(settings);
  world.manager->InterstitialShowingDelay = 0;
  app.service<sdk::Sdks>().standIns().simulatedAds().setDefaultShow(
      sdk::ShowScript{sdk::ShowStep::opened(), sdk::ShowStep::closed()});
  world.manager->Inititalize();
  int answers = 0;
  const gunsim::AdsManager::InterstitialCallback callback = [&answers](bool) { ++answers; };
  int frames = 0;
  for (auto _ : state) {
    while (!world.provider->IsInterstitialLoaded()) app.step(1.0 / 60);
    bench.wallClock->advance(std::chrono::seconds(1));  // past the pacing clock
    const int before = answers;
    const Clock::time_point start = Clock::now();
    world.manager->ShowInterstitial(callback);
    while (answers == before) {
      app.step(1.0 / 60);
      ++frames;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.counters["frames_per_request"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_Ads_RequestToOutcome)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Ads_LongSession(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    AdsBenchApp bench;
    provider_testing::LongAdSession session(*bench.app, *bench.wallClock, 20240501);
    state.ResumeTiming();
    const provider_testing::LongSessionReport report = session.Run(2 * 60 * 60);
    state.PauseTiming();
    state.counters["requests"] = report.requests;
    state.counters["unanswered"] = report.unanswered;
    state.counters["most_live_ads"] = double(report.mostLiveAds);
    bench.app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Ads_LongSession)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
