// The engine's hand-over queue to the main thread.
#include "engine/core/main_thread_queue.h"

#include "engine/core/log.h"

namespace engine {

bool MainThreadQueue::post(std::function<void()> work) {
  if (!work) return false;
  std::lock_guard lock(mutex_);
  if (closed_) return false;
  queue_.push_back(std::move(work));
  return true;
}

size_t MainThreadQueue::drain() {
  {
    std::lock_guard lock(mutex_);
    running_.swap(queue_);  // both vectors keep their capacity: no allocation in steady state
  }
  size_t count = running_.size();
  for (auto& work : running_) {
    try {
      work();
    } catch (...) {
      logCurrentException("main-thread queue entry");
    }
  }
  running_.clear();
  return count;
}

void MainThreadQueue::close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  queue_.clear();
}

bool MainThreadQueue::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
