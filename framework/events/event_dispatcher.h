// EventDispatcher: listeners register a callback under an integer event id in the early, normal or
// late table; a post of an id calls its early listeners, then the normal ones, then the late ones,
// each in registration order. Made on first use of Instance() and kept across scene loads.
//
// A callback is identified by its EventCallback pointer, as a delegate is by its identity: register
// the same one twice and it runs twice; RemoveListener takes out its last registration.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/events/dispatcher_type.h"
#include "framework/singleton/lazy_singleton.h"

namespace gunsim {

using EventCallback = std::shared_ptr<const std::function<void(const std::any&)>>;

// A callback to register (and later remove with the same pointer).
inline EventCallback MakeEventCallback(std::function<void(const std::any&)> callback) {
  return std::make_shared<const std::function<void(const std::any&)>>(std::move(callback));
}

class EventDispatcher : public LazySingleton<EventDispatcher> {
 public:
  // Appends the callback to the id's list in the table of eventType (Early for a value outside the
  // three). A null callback is ignored.
  void RegisterListener(int eventID, EventCallback callback, DispatcherType eventType);
  // Calls the id's callbacks of the early, normal and late tables with param. Each table's list is
  // taken when its turn comes: what a running callback adds or removes counts from the next table's
  // turn, or the next post for its own table. A callback that throws is logged as an exception
  // report and the post goes on.
  void PostEvent(int eventID, const std::any& param);
  // Takes the last registration of the callback out of the id's list in every table.
  void RemoveListener(int eventID, const EventCallback& callback);
  void ClearAllListener();

 private:
  // A list is replaced, not changed, while a post reads it (copy on write).
  using CallbackList = std::vector<EventCallback>;
  using Table = std::unordered_map<int, std::shared_ptr<CallbackList>>;

  static void RegisterListener(Table& table, int eventID, EventCallback callback);
  static void PostEvent(Table& table, int eventID, const std::any& param);
  static void RemoveListener(Table& table, int eventID, const EventCallback& callback);
  // The id's list, ready to change: copied first while a post reads it.
  static CallbackList& Writable(std::shared_ptr<CallbackList>& list);

  Table _earlyListeners;
  Table _lateListeners;
  Table _normalListeners;
};

}  // namespace gunsim
