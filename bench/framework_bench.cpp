// Benchmarks of the framework's toolkit: the object pool and the event dispatcher.
#include <benchmark/benchmark.h>

#include "bench/bench_config.h"

#include <any>
#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/object_pool.h"

namespace {

struct Bullet : engine::Component {};

// Spawns every object of a full pool, then recycles them all: one round of a shower of bullets.
void BM_Pool_SpawnRecycle(benchmark::State& state) {
  engine::Application app(benchConfig());
  app.assets().registerTemplate("Bullet", [](engine::Application& a) {
    engine::SceneObject* root = a.world().createObject("Bullet");
    root->addComponent<Bullet>();
    return root;
  });
  const int count = int(state.range(0));
  gunsim::ObjectPool::CreatePool("Bullet", count);
  engine::SceneObject* parent = engine::createObject("Bullets");
  std::vector<engine::SceneObject*> spawned(size_t(count), nullptr);
  for (auto _ : state) {
    for (int i = 0; i < count; ++i)
      spawned[size_t(i)] = gunsim::ObjectPool::Spawn("Bullet", parent, engine::Vec3{float(i), 0, 0});
    for (engine::SceneObject* object : spawned) gunsim::ObjectPool::Recycle(object);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Pool_SpawnRecycle)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One post of an id to listeners spread over the three tables.
void BM_Events_Post(benchmark::State& state) {
  engine::Application app(benchConfig());
  gunsim::EventDispatcher* dispatcher = gunsim::EventDispatcher::Instance();
  long long received = 0;
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i)
    dispatcher->RegisterListener(7, gunsim::MakeEventCallback([&received](const std::any&) { ++received; }),
                                 gunsim::DispatcherType(i % 3));
  const std::any payload = 42;
  for (auto _ : state) dispatcher->PostEvent(7, payload);
  benchmark::DoNotOptimize(received);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Events_Post)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
