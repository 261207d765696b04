// The event dispatcher's three tables.
#include "framework/events/event_dispatcher.h"

#include <algorithm>

#include "engine/core/log.h"

namespace gunsim {

// Keeps three tables from event id to a shared callback list. The public methods choose one table
// or go through all three, and the private overloads do the work on a single table. A running post
// holds a second reference to the list it walks, and that reference count is how a change knows to
// copy first. Removal can leave an empty list behind, which the next post of that id erases.
void EventDispatcher::RegisterListener(int eventID, EventCallback callback, DispatcherType eventType) {
  if (!callback) return;
  switch (eventType) {
    case DispatcherType::Late:
      RegisterListener(_lateListeners, eventID, std::move(callback));
      break;
    case DispatcherType::Normal:
      RegisterListener(_normalListeners, eventID, std::move(callback));
      break;
    default:
      RegisterListener(_earlyListeners, eventID, std::move(callback));
      break;
  }
}

void EventDispatcher::PostEvent(int eventID, const std::any& param) {
  PostEvent(_earlyListeners, eventID, param);
  PostEvent(_normalListeners, eventID, param);
  PostEvent(_lateListeners, eventID, param);
}

void EventDispatcher::RemoveListener(int eventID, const EventCallback& callback) {
  RemoveListener(_earlyListeners, eventID, callback);
  RemoveListener(_normalListeners, eventID, callback);
  RemoveListener(_lateListeners, eventID, callback);
}

void EventDispatcher::ClearAllListener() {
  _earlyListeners.clear();
  _normalListeners.clear();
  _lateListeners.clear();
}

EventDispatcher::CallbackList& EventDispatcher::Writable(std::shared_ptr<CallbackList>& list) {
  // A count above one means a post is still walking this list, and push_back or erase would
  // invalidate its iterators.
  if (list.use_count() > 1) list = std::make_shared<CallbackList>(*list);
  return *list;
}

void EventDispatcher::RegisterListener(Table& table, int eventID, EventCallback callback) {
  std::shared_ptr<CallbackList>& list = table[eventID];
  if (!list) list = std::make_shared<CallbackList>();
  Writable(list).push_back(std::move(callback));
}

void EventDispatcher::PostEvent(Table& table, int eventID, const std::any& param) {
  auto entry = table.find(eventID);
  if (entry == table.end()) return;
  if (!entry->second || entry->second->empty()) {
    table.erase(entry);
    return;
  }
  // Held for the turn: a change made meanwhile copies the list instead of changing this one.
  const std::shared_ptr<const CallbackList> turn = entry->second;
  // Walks the held list, not the table entry: a callback may register, remove or clear, which can
  // rehash the table or erase the entry.
  for (const EventCallback& callback : *turn) {
    try {
      (*callback)(param);
    } catch (...) {
      engine::logCurrentException("EventDispatcher listener");
    }
  }
}

void EventDispatcher::RemoveListener(Table& table, int eventID, const EventCallback& callback) {
  auto entry = table.find(eventID);
  if (entry == table.end() || !entry->second) return;
  const CallbackList& current = *entry->second;
  auto last = std::find(current.rbegin(), current.rend(), callback);
  if (last == current.rend()) return;
  // Kept as an index because Writable may swap in a copy, where iterators into the old list are
  // useless. With A, B, A and A to remove, last.base() is the end, so 3 - 1 gives index 2.
  const auto at = std::distance(current.begin(), last.base()) - 1;
  CallbackList& list = Writable(entry->second);
  list.erase(list.begin() + at);
}

}  // namespace gunsim
