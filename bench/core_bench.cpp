// Benchmarks of the engine core: the frame, routines, the dispatcher and a headless minute.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "bench/alloc_counter.h"
#include "bench/bench_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/startup/engine_services.h"
#include "framework/dispatcher/main_thread_dispatcher.h"

namespace {

// Measures the engine without a window, with a new application for each benchmark so that no
// objects carry over. The small components here are the load: one does nothing and shows the bare
// cost of an update call, one turns its object, and one only hosts routines. Set-up and the first
// frames run before the timed part.
struct Empty : engine::Component {
  void onUpdate() override {}
};

// At 90 per second, a frame of 1/60 s adds 1.5 to z, so each update reads and writes the
// transform.
struct Spinner : engine::Component {
  float speed = 90;
  void onUpdate() override {
    engine::Vec3 e = transform().localEulerAngles();
    e.z += speed * float(engine::Time::deltaTime());
    transform().setLocalEulerAngles(e);
  }
};

struct Host : engine::Component {};

// A billion seconds is over thirty years, so the wait does not end during a run.
engine::Routine longWait() { co_await engine::WaitSeconds(1e9); }

void BM_Frame_EmptyUpdate(benchmark::State& state) {
  engine::Application app(benchConfig());
  engine::createEngineServices(app);
  for (int i = 0; i < state.range(0); ++i) engine::createObject("E")->addComponent<Empty>();
  app.stepFrames(2);  // past the first-frame calls
  uint64_t frames = 0;
  // Taken after set-up and the first two frames, so the difference counts only allocations made
  // while the loop runs.
  uint64_t before = bench_support::allocationCount();
  for (auto _ : state) {
    app.step(1.0 / 60);
    ++frames;
  }
  uint64_t allocations = bench_support::allocationCount() - before;
  // An inverted rate is time divided by count, in seconds: 10000 components in a 1 ms frame give
  // 1e-7, printed as 100n.
  state.counters["ns_per_component"] =
      benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_Frame_EmptyUpdate)->Arg(10000);

void BM_Routines_ScaledWait(benchmark::State& state) {
  engine::Application app(benchConfig());
  engine::createEngineServices(app);
  Host* host = engine::createObject("Host")->addComponent<Host>();
  for (int i = 0; i < state.range(0); ++i) (void)host->startRoutine(longWait());
  // Lets the routines start and reach their wait before timing begins.
  app.stepFrames(2);
  for (auto _ : state) {
    // The frame number is one ahead but the ticks stay the same, so no scaled wait falls due. What
    // is timed is the cost of a resume pass over waiting routines.
    app.world().routines().resumeDue(app.time().frameCount + 1, app.time().ticks, app.time().unscaledTicks);
  }
  // Should equal the argument, which shows that no routine ended during the run.
  state.counters["routines"] = double(app.world().routines().runningCount());
}
BENCHMARK(BM_Routines_ScaledWait)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Four threads queue actions while this thread steps the application that runs them.
void BM_Dispatcher_FourProducers(benchmark::State& state) {
  engine::Application app(benchConfig());
  engine::createEngineServices(app);
  app.assets().registerTemplate("MainThreadDispatcher", [](engine::Application& a) {
    auto* root = a.world().createObject("MainThreadDispatcher");
    root->addComponent<gunsim::MainThreadDispatcher>();
    return root;
  });
  // Called on this thread before any producer starts, and after the template is registered.
  gunsim::MainThreadDispatcher::IsExist();
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 50000;
  uint64_t total = 0;
  for (auto _ : state) {
    // The actions hold a reference to this counter. The loop below leaves only once all 200000
    // have run, so none can touch it after the iteration ends.
    std::atomic<int> ran{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
      producers.emplace_back([&] {
        for (int i = 0; i < kPerProducer; ++i) gunsim::MainThreadDispatcher::Enqueue([&ran] { ++ran; });
      });
    while (ran.load() < kProducers * kPerProducer) app.step(1.0 / 60);
    for (auto& t : producers) t.join();
    total += kProducers * kPerProducer;
  }
  state.counters["actions_per_second"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
}
// Real time is used because much of the work is on other threads, which this thread's CPU time
// would miss.
BENCHMARK(BM_Dispatcher_FourProducers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Headless_Minute(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<engine::Application>(benchConfig());
    engine::createEngineServices(*app);
    for (int i = 0; i < state.range(0); ++i) {
      auto* object = engine::createObject("Spinner");
      object->addComponent<Spinner>();
    }
    state.ResumeTiming();
    // 3600 frames are a minute at 60 per second; with 1000 spinners that makes 3.6 million
    // updates.
    app->stepFrames(60 * 60);
    state.PauseTiming();
    // Destroyed while the timer is paused, so teardown is not counted.
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Headless_Minute)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
