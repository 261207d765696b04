// What a stand-in SDK needs from its surroundings, handed in at construction so each stand-in can
// be tested without an application: the road to the main thread, the data directory, the clocks,
// and the device facts the real SDKs read from the phone.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/main_thread_queue.h"
#include "sdk/common/call_log.h"

namespace engine {
class Application;
}

namespace sdk {

struct Environment {
  // The engine's main-thread queue: the ads SDK's executor and the analytics continuation post here.
  std::shared_ptr<engine::MainThreadQueue> mainThread;
  // Where the consent state is kept and the analytics and revenue files are appended.
  std::filesystem::path dataDirectory;
  // Latencies and expiry are measured on this clock (real time in the playable build).
  std::shared_ptr<engine::MonotonicClock> realClock;
  // Time stamps in the JSON-lines files and the remote-config throttle end.
  std::shared_ptr<engine::WallClock> wallClock;
  // Network reachability; reachable when empty. Loads, the consent update and fetches fail offline.
  // Both device facts are asked from any thread (the workers too), so they must be safe there.
  std::function<bool()> networkReachable;
  // Device orientation for adaptive banner sizes and fixed banner positions; portrait when empty.
  std::function<bool()> landscape;
  // Shared by every stand-in built on this environment; made when empty.
  std::shared_ptr<CallLog> callLog;
  // Orders pending callbacks across the stand-ins sharing it; made when empty.
  std::shared_ptr<std::atomic<uint64_t>> sequence;

  // Fills every empty member with its default (system clocks, a new log and sequence).
  Environment& complete();
  bool reachable() const { return !networkReachable || networkReachable(); }
  bool isLandscape() const { return landscape && landscape(); }

  // The application's queue, data directory and clocks (those of its configuration when it was given
  // some, else the system's).
  static Environment fromApplication(engine::Application& app);
};

}  // namespace sdk
