// A class-wide event with one argument. Subscribing and unsubscribing replace the subscriber list as one
// step under a lock, so both are safe from any thread; a raise runs over the list as it was when the
// raise began, on the raising thread. An exception in one callback is logged and the others still run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace gunsim {

template <class Arg>
class ChangedEvent {
 public:
  using Callback = std::function<void(Arg)>;
  // Names one subscription, for unsubscribe (callbacks themselves cannot be compared).
  using Token = uint64_t;

  Token subscribe(Callback callback) {
    std::lock_guard lock(mutex_);
    auto list = std::make_shared<List>(list_ ? *list_ : List{});
    const Token token = next_++;
    list->emplace_back(token, std::move(callback));
    list_ = std::move(list);
    return token;
  }
  // Removes the subscription; an unknown token is left alone.
  void unsubscribe(Token token) {
    std::lock_guard lock(mutex_);
    if (!list_) return;
    auto list = std::make_shared<List>(*list_);
    std::erase_if(*list, [&](const auto& entry) { return entry.first == token; });
    list_ = std::move(list);
  }
  bool hasSubscribers() const { return !snapshot()->empty(); }
  void raise(Arg value) const {
    // Held for the whole loop: a subscriber list replaced meanwhile must outlive this raise.
    const std::shared_ptr<const List> list = snapshot();
    for (const auto& [token, callback] : *list) {
      try {
        callback(value);
      } catch (...) {
        engine::logCurrentException("change event handler");
      }
    }
  }
  void clear() {
    std::lock_guard lock(mutex_);
    list_.reset();
  }

 private:
  using List = std::vector<std::pair<Token, Callback>>;
  std::shared_ptr<const List> snapshot() const {
    std::lock_guard lock(mutex_);
    static const auto empty = std::make_shared<const List>();
    return list_ ? list_ : empty;
  }
  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_;
  Token next_ = 1;
};

}  // namespace gunsim
