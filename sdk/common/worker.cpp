// The stand-ins' worker thread.
#include "sdk/common/worker.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/log.h"

namespace sdk {
namespace {
// Live mode re-reads the clock at least this often, so an injected clock that is moved by hand
// (rather than by real time) still releases its tasks promptly.
constexpr auto kLivePoll = std::chrono::milliseconds(5);

// A stepped hand-over (release, run, report back) would cost two sleeps and two wake-ups on a
// condition variable; each side first spins this long, since the other side's part takes
// microseconds and deliveries come in bursts.
constexpr auto kHandOverSpin = std::chrono::microseconds(50);

// Polls done() until it is true or the time is up, without saying which. Callers hold no lock
// here, so done() may read only atomics, and they must check the real state again under mutex_.
template <class Done>
void spinBriefly(Done done) {
  const auto until = std::chrono::steady_clock::now() + kHandOverSpin;
  while (!done() && std::chrono::steady_clock::now() < until) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
}
}  // namespace

Worker::Worker(std::string name, Mode mode, std::shared_ptr<engine::MonotonicClock> clock,
               std::shared_ptr<std::atomic<uint64_t>> sequence)
    : name_(std::move(name)),
      mode_(mode),
      clock_(clock ? std::move(clock) : std::make_shared<engine::SystemMonotonicClock>()),
      sequence_(sequence ? std::move(sequence) : std::make_shared<std::atomic<uint64_t>>(0)) {
  // Started in the body, when the other members are initialised, because run() uses them at once.
  thread_ = std::thread([this] { run(); });
}

Worker::~Worker() { stop(); }

void Worker::stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    pending_.clear();
    released_.clear();
  }
  wake_.notify_all();
  // A caller blocked in releaseFirst() may be waiting for a task just cleared from released_; it
  // wakes here and leaves through stop_.
  progress_.notify_all();
  // A thread cannot join itself, so a stop from inside a task leaves the join to a later call from
  // another thread.
  if (thread_.joinable() && !onWorkerThread()) thread_.join();
}

uint64_t Worker::schedule(double latency, std::string description, std::function<void()> work) {
  // The second test catches NaN, which would break the ordering of the map's keys.
  if (latency < 0 || latency != latency) latency = 0;
  uint64_t seq = sequence_->fetch_add(1);
  double due = clock_->seconds() + latency;
  {
    std::lock_guard lock(mutex_);
    if (stop_) return seq;
    // The sequence number keeps equal due times apart and in scheduling order. At clock 10.0,
    // latencies 0.5, 0.5 and 0.2 with numbers 7, 8 and 9 give the keys (10.5, 7), (10.5, 8) and
    // (10.2, 9), so number 9 runs first.
    pending_.emplace(TaskOrder{due, seq}, Task{std::move(description), std::move(work)});
  }
  // A stepped worker runs only what a delivery releases, so new pending work is no reason to wake it.
  if (mode_ == Mode::Live) wake_.notify_all();
  return seq;
}

// Runs without mutex_, so the work may call schedule(). An exception must not get out: it would
// end the process, as nothing above run() catches it.
void Worker::runTask(Task& task) {
  try {
    task.work();
  } catch (...) {
    engine::logCurrentException("SDK stand-in worker \"" + name_ + "\": " + task.description);
  }
}

void Worker::run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (mode_ == Mode::Stepped) {
      if (released_.empty()) {
        // Read before the lock is given up, so a release that happens during the spin shows as a
        // changed count.
        const uint64_t seen = releasedCount_;
        lock.unlock();
        spinBriefly([&] { return releasedSeen_.load(std::memory_order_acquire) != seen; });
        lock.lock();
        // A release or stop during the spin has already sent its notification, so waiting without
        // this second look could sleep through it.
        if (released_.empty() && !stop_) wake_.wait(lock);
        continue;
      }
      Task task = std::move(released_.front());
      released_.pop_front();
      // Set before unlocking, so waitIdle() cannot see empty queues while this task is still to
      // run.
      running_ = true;
      lock.unlock();
      runTask(task);
      lock.lock();
      running_ = false;
      ++finishedCount_;
      finishedSeen_.store(finishedCount_, std::memory_order_release);
      progress_.notify_all();
      continue;
    }
    if (pending_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto first = pending_.begin();
    double wait = first->first.first - clock_->seconds();
    if (wait > 0) {
      // A task due in 2 ms waits 2 ms, one due in 3 s waits 5 ms at a time. Comparing before the
      // cast keeps a huge latency out of the nanosecond conversion.
      auto step = std::chrono::duration<double>(wait);
      wake_.wait_for(lock, step < kLivePoll ? std::chrono::duration_cast<std::chrono::nanoseconds>(step)
                                            : std::chrono::nanoseconds(kLivePoll));
      // Starts over because the wait opened the lock: an earlier task may have arrived, or
      // cancelAll() may have erased the one `first` points to.
      continue;
    }
    Task task = std::move(first->second);
    pending_.erase(first);
    running_ = true;
    lock.unlock();
    runTask(task);
    lock.lock();
    running_ = false;
    progress_.notify_all();
  }
}

// Expects the lock held and returns with it held, but opens it while the worker runs the task.
// True means a task was released; if the worker is stopped meanwhile, it may not have run.
bool Worker::releaseFirst(std::unique_lock<std::mutex>& lock, bool onlyDue) {
  if (pending_.empty() || stop_) return false;
  auto first = pending_.begin();
  if (onlyDue && first->first.first > clock_->seconds()) return false;
  released_.push_back(std::move(first->second));
  pending_.erase(first);
  // With four tasks released before, target is 5, and the caller waits until five have finished.
  // Other threads may release more in the meantime, hence the >= below.
  uint64_t target = ++releasedCount_;
  releasedSeen_.store(target, std::memory_order_release);
  lock.unlock();
  wake_.notify_all();
  spinBriefly([&] { return finishedSeen_.load(std::memory_order_acquire) >= target; });
  lock.lock();
  progress_.wait(lock, [&] { return finishedCount_ >= target || stop_; });
  return true;
}

bool Worker::deliverNext() {
  if (mode_ != Mode::Stepped) return false;
  // The worker would be waiting for itself to finish a task, which could never happen.
  if (onWorkerThread()) throw std::logic_error("a stand-in's callbacks cannot deliver its own pending work");
  std::unique_lock lock(mutex_);
  return releaseFirst(lock, false);
}

size_t Worker::deliverDue() {
  if (mode_ != Mode::Stepped) return 0;
  if (onWorkerThread()) throw std::logic_error("a stand-in's callbacks cannot deliver its own pending work");
  std::unique_lock lock(mutex_);
  size_t n = 0;
  while (releaseFirst(lock, true)) ++n;
  return n;
}

// The limit ends a run in which tasks keep scheduling new ones: with a task that always
// reschedules itself and a limit of 3, three runs are counted and one task stays pending.
size_t Worker::deliverAll(size_t limit) {
  if (mode_ != Mode::Stepped) return 0;
  if (onWorkerThread()) throw std::logic_error("a stand-in's callbacks cannot deliver its own pending work");
  std::unique_lock lock(mutex_);
  size_t n = 0;
  while (n < limit && releaseFirst(lock, false)) ++n;
  return n;
}

size_t Worker::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

std::vector<PendingTask> Worker::pending() const {
  std::lock_guard lock(mutex_);
  std::vector<PendingTask> out;
  for (auto& [order, task] : pending_) out.push_back(PendingTask{order, task.description});
  return out;
}

std::optional<TaskOrder> Worker::firstPending() const {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) return std::nullopt;
  return pending_.begin()->first;
}

// A stopped worker counts as idle. In stepped mode pending tasks also count as work, though only a
// delivery can move them on.
bool Worker::waitIdle(double timeoutSeconds) const {
  std::unique_lock lock(mutex_);
  return progress_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                            [&] { return stop_ || (pending_.empty() && released_.empty() && !running_); });
}

// Leaves released_ alone, since a caller in releaseFirst() is blocked until those tasks have been
// counted as finished.
void Worker::cancelAll() {
  std::lock_guard lock(mutex_);
  pending_.clear();
}

}  // namespace sdk
