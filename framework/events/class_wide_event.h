// A class-wide event (a static event of a class), made on first use and made afresh whenever an
// application shuts down, so that no handler outlives the run it was added in.
#pragma once

#include <optional>

#include "engine/core/statics.h"
#include "engine/ui/ui_event.h"

namespace gunsim {

// The event of type Event that Owner's class holds; `what` names its handlers in exception reports.
template <class Owner, class Event>
Event& ClassWideEvent(const char* what) {
  static std::optional<Event> event;
  static const char* name = what;
  static const bool registered = engine::registerStaticReset([] { event.emplace(name); });
  (void)registered;
  if (!event) event.emplace(name);
  return *event;
}

}  // namespace gunsim
