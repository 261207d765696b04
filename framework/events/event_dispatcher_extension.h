// EventDispatcherExtension: any component registers, posts and removes through the event dispatcher
// without naming it. The component itself plays no part; each call first reads
// EventDispatcher::Instance() (making the dispatcher on first use) and does nothing when it is null
// (after the dispatcher was destroyed, or while the application quits).
#pragma once

#include <any>

#include "framework/events/event_dispatcher.h"

namespace engine {
class Component;
}

namespace gunsim {

class EventDispatcherExtension {
 public:
  EventDispatcherExtension() = delete;

  static void RegisterListener(const engine::Component& listener, int eventID, EventCallback callback,
                               DispatcherType eventType);
  static void PostEvent(const engine::Component& listener, int eventID, const std::any& param);
  // A post with no payload.
  static void PostEvent(const engine::Component& sender, int eventID);
  static void RemoveListener(const engine::Component& listener, int eventID, const EventCallback& callback);
  static void ClearAllListener(const engine::Component& listener);
};

}  // namespace gunsim
