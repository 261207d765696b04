// EventDispatcherExtension's forwarding to the dispatcher.
#include "framework/events/event_dispatcher_extension.h"

namespace gunsim {

// Forwards each call to the shared dispatcher, looking the instance up every time instead of
// keeping a pointer. The component argument is dropped, so a registration is not tied to the
// component's lifetime: it stays until it is removed or the listeners are cleared.
void EventDispatcherExtension::RegisterListener(const engine::Component&, int eventID, EventCallback callback,
                                                DispatcherType eventType) {
  if (EventDispatcher* dispatcher = EventDispatcher::Instance())
    dispatcher->RegisterListener(eventID, std::move(callback), eventType);
}

void EventDispatcherExtension::PostEvent(const engine::Component&, int eventID, const std::any& param) {
  if (EventDispatcher* dispatcher = EventDispatcher::Instance()) dispatcher->PostEvent(eventID, param);
}

void EventDispatcherExtension::PostEvent(const engine::Component& sender, int eventID) {
  // Listeners receive an empty std::any, so a std::any_cast to a value throws std::bad_any_cast.
  PostEvent(sender, eventID, std::any{});
}

void EventDispatcherExtension::RemoveListener(const engine::Component&, int eventID,
                                              const EventCallback& callback) {
  if (EventDispatcher* dispatcher = EventDispatcher::Instance())
    dispatcher->RemoveListener(eventID, callback);
}

// Clears the listeners of all components, not just the caller's.
void EventDispatcherExtension::ClearAllListener(const engine::Component&) {
  if (EventDispatcher* dispatcher = EventDispatcher::Instance()) dispatcher->ClearAllListener();
}

}  // namespace gunsim
