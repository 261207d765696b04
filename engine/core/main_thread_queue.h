// A queue any thread may post work to; the application drains it on the main thread, in order,
// in phase 3 of each frame. It outlives the application through shared ownership, so a late post
// from a worker is dropped instead of touching freed memory.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Safe from any thread. Returns false once the queue is closed (the application has gone).
  bool post(std::function<void()> work);
  // Runs what was posted before this call; work posted meanwhile waits for the next drain.
  // Returns the number of entries run. An exception in an entry is reported and the drain goes on.
  size_t drain();
  void close();
  bool closed() const;
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> running_;
  bool closed_ = false;
};

}  // namespace engine
