// Shared pieces of the stand-in tests: an environment on a temporary data directory with a manual
// clock and its own main-thread queue, and a thread-safe list of what callbacks saw.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/thread.h"
#include "sdk/common/environment.h"
#include "tests/support/app_fixture.h"

namespace sdk_test {

struct TestEnv {
  testing_support::TempDir dir;
  std::shared_ptr<engine::ManualMonotonicClock> clock = std::make_shared<engine::ManualMonotonicClock>();
  std::shared_ptr<engine::ManualWallClock> wall =
      std::make_shared<engine::ManualWallClock>(engine::UtcTime{} + std::chrono::hours(24 * 365 * 50));
  std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
  std::atomic<bool> online{true};

  TestEnv() { engine::setMainThread(); }
  sdk::Environment env() {
    sdk::Environment e;
    e.mainThread = queue;
    e.dataDirectory = dir.path();
    e.realClock = clock;
    e.wallClock = wall;
    e.networkReachable = [this] { return online.load(); };
    return e;
  }
};

// What callbacks saw, with the thread each ran on; safe from any thread.
class Seen {
 public:
  void add(std::string what) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(what));
    threads_.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> items() const {
    std::lock_guard lock(mutex_);
    return items_;
  }
  std::vector<std::thread::id> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }
  size_t size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }
  void clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
    threads_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> items_;
  std::vector<std::thread::id> threads_;
};

// Polls until the condition holds or the real-time limit passes (live-mode tests).
bool waitFor(const std::function<bool()>& condition, double seconds = 5.0);

}  // namespace sdk_test
