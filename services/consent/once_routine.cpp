// The single run of a routine started from several places.
#include "services/consent/once_routine.h"

namespace gunsim {

engine::RoutineHandle OnceRoutine::Start(engine::Component& host) {
  if (!started_) {
    started_ = true;
    run_ = host.startRoutine(std::move(body_));
  }
  return run_;
}

}  // namespace gunsim
