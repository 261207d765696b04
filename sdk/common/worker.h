// The worker thread of one stand-in SDK. Work is scheduled with a latency measured on an injected
// monotonic clock and always runs on this thread, never inside the call that scheduled it.
//   live:    the thread runs each task once its latency has passed on the clock;
//   stepped: tasks wait until the test releases them (next, all due, or all); the releasing call
//            blocks until the worker has run them, so stepped runs are repeatable.
// Tasks are ordered by due time, then by scheduling order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "sdk/common/mode.h"

namespace sdk {

// Where a pending task sits in the order: (due time in clock seconds, scheduling sequence).
using TaskOrder = std::pair<double, uint64_t>;

struct PendingTask {
  TaskOrder order;
  std::string description;  // e.g. "interstitial load ca-app-pub-.../1033173712"
};

class Worker {
 public:
  // `sequence` orders tasks across several workers (the stand-ins share one); a private one when null.
  Worker(std::string name, Mode mode, std::shared_ptr<engine::MonotonicClock> clock,
         std::shared_ptr<std::atomic<uint64_t>> sequence = nullptr);
  // Stops the thread (see stop()).
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  Mode mode() const { return mode_; }
  const std::string& name() const { return name_; }
  std::thread::id threadId() const { return thread_.get_id(); }
  bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
  double now() const { return clock_->seconds(); }

  // Queues work to run `latency` seconds from now (negative counts as 0). Safe from any thread,
  // including the worker itself. Returns the task's sequence number.
  uint64_t schedule(double latency, std::string description, std::function<void()> work);

  // Stepped controls (they do nothing in live mode). Called from any thread but the worker's.
  // Runs the first pending task; false when none is pending.
  bool deliverNext();
  // Runs, in order, every task due at the clock's present time, including tasks they schedule that
  // are due as well. Returns the number run.
  size_t deliverDue();
  // Runs pending tasks in order, whatever their due time, until none is left (at most `limit`).
  size_t deliverAll(size_t limit = 100000);

  size_t pendingCount() const;
  std::vector<PendingTask> pending() const;
  // The order of the first pending task, if any (used to interleave several workers).
  std::optional<TaskOrder> firstPending() const;
  // Live mode: waits until no task is pending or running (or the timeout passes); true when idle.
  bool waitIdle(double timeoutSeconds) const;
  // Drops every pending task (tasks already running finish).
  void cancelAll();
  // Drops pending tasks, lets a running one finish and joins the thread; later schedules are ignored.
  void stop();

 private:
  struct Task {
    std::string description;
    std::function<void()> work;
  };
  void run();
  void runTask(Task& task);
  bool releaseFirst(std::unique_lock<std::mutex>& lock, bool onlyDue);

  std::string name_;
  Mode mode_;
  std::shared_ptr<engine::MonotonicClock> clock_;
  std::shared_ptr<std::atomic<uint64_t>> sequence_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;              // the worker: new work, a release or stop
  mutable std::condition_variable progress_;  // callers: a released task has run
  std::map<TaskOrder, Task> pending_;
  std::deque<Task> released_;  // stepped: handed to the worker, in order
  uint64_t releasedCount_ = 0;
  uint64_t finishedCount_ = 0;
  // The two counts again, for the brief spins of a stepped hand-over (read without the mutex).
  std::atomic<uint64_t> releasedSeen_{0};
  std::atomic<uint64_t> finishedSeen_{0};
  bool running_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace sdk
