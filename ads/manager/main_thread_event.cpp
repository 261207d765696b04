// The main-thread queue record.
#include "ads/manager/main_thread_event.h"

#include <utility>

namespace gunsim {

MainThreadEvent::MainThreadEvent(SimpleCallback callback) : callback(std::move(callback)) {}

}  // namespace gunsim
