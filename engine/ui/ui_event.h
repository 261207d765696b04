// An event of a UI control (a button's click, a toggle's or slider's new value) with two kinds of
// handlers: those code adds at run time, and scene-bound ones that the scene's building code wires
// into the control as part of the scene (the editor's bindings in other engines).
//
// removeAllListeners() removes only the handlers code added: a screen that clears its buttons
// before wiring them keeps the scene's own bindings (it does drop handlers other components added
// by code, as any code-added handler). Scene-bound handlers run first,
// then the others in the order they were added. A handler that throws is logged as an exception
// report and the remaining handlers still run. A handler given an owner runs only while the owner
// lives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  explicit UiEvent(std::string what = "UI event handler") : what_(std::move(what)) {}

  ListenerId addListener(Handler handler) { return add(runtime_, std::move(handler), nullptr); }
  ListenerId addListener(const Lifetime* owner, Handler handler) {
    return add(runtime_, std::move(handler), owner);
  }
  void removeListener(ListenerId id) {
    std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
  }
  // Removes every handler added with addListener; scene-bound handlers stay.
  void removeAllListeners() { runtime_.clear(); }
  int listenerCount() const { return int(runtime_.size()); }

  // A scene-bound handler, made by the scene's building code.
  ListenerId addPersistentListener(Handler handler) { return add(persistent_, std::move(handler), nullptr); }
  ListenerId addPersistentListener(const Lifetime* owner, Handler handler) {
    return add(persistent_, std::move(handler), owner);
  }
  void removePersistentListener(ListenerId id) {
    std::erase_if(persistent_, [id](const Entry& e) { return e.id == id; });
  }
  int persistentListenerCount() const { return int(persistent_.size()); }

  void invoke(Args... args) const {
    // A snapshot: handlers added or removed while it runs take effect next time.
    std::vector<Entry> all = persistent_;
    all.insert(all.end(), runtime_.begin(), runtime_.end());
    for (const Entry& e : all) {
      if (e.owner && !e.owner->alive.load(std::memory_order_acquire)) continue;
      try {
        e.handler(args...);
      } catch (...) {
        logCurrentException(what_);
      }
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Handler handler;
    std::shared_ptr<LifeToken> owner;
  };
  ListenerId add(std::vector<Entry>& list, Handler handler, const Lifetime* owner) {
    if (!handler) return 0;
    ListenerId id = nextId_++;
    list.push_back({id, std::move(handler), owner ? owner->lifeToken() : nullptr});
    return id;
  }

  std::string what_;
  std::vector<Entry> persistent_;
  std::vector<Entry> runtime_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
