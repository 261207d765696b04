// Benchmarks of the ads: one interstitial request to its delivered outcome with a ready ad and two
// hours of seeded play, both through the provider on the stepped ads stand-in, and filling the native
// panel shown after an interstitial from a native ad with its pictures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "ads/native/admob_native_panel.h"
#include "content/game_content.h"
#include "content/templates/native_panel_templates.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/startup/engine_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "tests/ads/long_ad_session.h"
#include "tests/ads/provider_world.h"
#include "tests/ads/test_native_ad.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measures the ads code on a whole application whose wall clock moves only when told to, so waits
// between ads cost no real time. Each benchmark builds its own application through this type and
// keeps set-up out of its figure, either by timing by hand or by pausing the timer. The clock is
// created before the application because the configuration hands it over.
struct AdsBenchApp {
  std::shared_ptr<engine::ManualWallClock> wallClock = std::make_shared<engine::ManualWallClock>();
  std::unique_ptr<engine::Application> app;

  AdsBenchApp() {
    engine::setLogPrinting(false);
    engine::AppConfig config;
    config.dataDirectory = std::filesystem::temp_directory_path() / "gunsim-bench-ads";
    config.wallClock = wallClock;
    app = std::make_unique<engine::Application>(config);
    engine::createEngineServices(*app);
  }
};

// Times one request from the call to its answer. Loading the next ad happens between the timed
// spans.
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
  // Each simulated show opens and then closes with no player input, so a request can finish by
  // stepping frames alone. The script is set before the manager is initialised.
  app.service<sdk::Sdks>().standIns().simulatedAds().setDefaultShow(
      sdk::ShowScript{sdk::ShowStep::opened(), sdk::ShowStep::closed()});
  world.manager->Inititalize();
  int answers = 0;
  // Counts answers whatever their result, so a refused request also ends the wait below.
  const gunsim::AdsManager::InterstitialCallback callback = [&answers](bool) { ++answers; };
  int frames = 0;
  for (auto _ : state) {
    while (!world.provider->IsInterstitialLoaded()) app.step(1.0 / 60);
    bench.wallClock->advance(std::chrono::seconds(1));  // past the pacing clock
    // Read before the request, because an answer may arrive inside the call itself; the loop then
    // runs no frames.
    const int before = answers;
    const Clock::time_point start = Clock::now();
    world.manager->ShowInterstitial(callback);
    while (answers == before) {
      app.step(1.0 / 60);
      ++frames;
    }
    // Only this span is reported, which is why the benchmark is registered with manual time.
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  // Averages over requests: 300 frames for 100 requests gives 3.
  state.counters["frames_per_request"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_Ads_RequestToOutcome)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every iteration starts from a new application and the same seed, so each one gets the same
// starting conditions. Building the application and the session is not timed.
void BM_Ads_LongSession(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    AdsBenchApp bench;
    provider_testing::LongAdSession session(*bench.app, *bench.wallClock, 20240501);
    state.ResumeTiming();
    // 7200 seconds, the two hours of play.
    const provider_testing::LongSessionReport report = session.Run(2 * 60 * 60);
    state.PauseTiming();
    // These are plain assignments, so the counters show the last iteration's report rather than a
    // sum.
    state.counters["requests"] = report.requests;
    state.counters["unanswered"] = report.unanswered;
    state.counters["most_live_ads"] = double(report.mostLiveAds);
    // The application is torn down while the timer is paused, which keeps its destruction out of
    // the result.
    bench.app.reset();
    state.ResumeTiming();
  }
}
// The count is fixed at three because one iteration is a whole session; the library would
// otherwise choose its own number.
BENCHMARK(BM_Ads_LongSession)->Unit(benchmark::kMillisecond)->Iterations(3);

// The panel is built once and refilled in every iteration, so the figure covers filling and not
// construction.
void BM_Native_Fill(benchmark::State& state) {
  AdsBenchApp bench;
  gunsim::RegisterGameContent(*bench.app);
  engine::createObject("MainThreadDispatcher")->addComponent<gunsim::MainThreadDispatcher>();
  gunsim::AdmobNativePanel* panel = nullptr;
  {
    engine::ConstructionScope scope(bench.app->world());
    engine::SceneObject* root = engine::createObject("NativeSlots");
    engine::RectTransform::ensure(*root);
    root->addComponent<engine::Canvas>();
    panel = gunsim::BuildNativeInterPanel(root);
  }
  // One frame runs before the loop, so the panel's first step is not timed.
  bench.app->step(1.0 / 60);
  for (auto _ : state) {
    state.PauseTiming();
    // The pictures of a typical native ad, fresh each time: filling scales them in place.
    auto ad = std::make_shared<native_testing::TestNativeAd>();
    ad->headline_ = "Galactic Lemonade Stand Tycoon: Build Your Juice Empire";
    // A long body of 300 characters gives the text a fixed size in each fill.
    ad->body_ = std::string(300, 'b');
    ad->icon_ = native_testing::TestNativeAd::Picture(256, 256);
    ad->adChoices_ = native_testing::TestNativeAd::Picture(40, 40);
    ad->images_ = {native_testing::TestNativeAd::Picture(1200, 627)};
    state.ResumeTiming();
    panel->SetNativeAds(ad);
    // Marks the picture as used, so the compiler cannot discard the work that leads to it.
    benchmark::DoNotOptimize(panel->adImage.get());
  }
}
BENCHMARK(BM_Native_Fill)->Unit(benchmark::kMicrosecond);

}  // namespace
