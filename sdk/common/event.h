// A multicast SDK event: handlers subscribe and unsubscribe from any thread; raising runs a snapshot
// of the handlers in subscription order, outside the lock, so a handler may (un)subscribe freely.
// A handler being raised on another thread at the moment it is unsubscribed may still finish that run.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace sdk {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Adds a handler; an empty one is ignored and gets id 0.
  SubscriptionId subscribe(Handler handler) {
    if (!handler) return 0;
    std::lock_guard lock(mutex_);
    SubscriptionId id = ++lastId_;
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  // Removes one handler; returns false when the id is not subscribed.
  bool unsubscribe(SubscriptionId id) {
    std::lock_guard lock(mutex_);
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first == id) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  size_t handlerCount() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

  // Runs every handler subscribed now, in order. A handler that throws is reported as an exception
  // and the others still run.
  void raise(const Args&... args) const {
    std::vector<std::pair<SubscriptionId, Handler>> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (auto& entry : snapshot) {
      try {
        entry.second(args...);
      } catch (...) {
        engine::logCurrentException("SDK event handler");
      }
    }
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<SubscriptionId, Handler>> handlers_;
  SubscriptionId lastId_ = 0;
};

}  // namespace sdk
