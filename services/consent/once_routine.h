// OnceRoutine: one timed routine that several places may start. The first start runs it on the host it
// is given; every later start finds that run and joins it (a finished run ends the joiner at once), so
// each of its steps runs exactly once however many places start it.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace gunsim {

class OnceRoutine {
 public:
  explicit OnceRoutine(engine::Routine body) : body_(std::move(body)) {}
  static std::shared_ptr<OnceRoutine> Make(engine::Routine body) {
    return std::make_shared<OnceRoutine>(std::move(body));
  }

  // Starts the routine on `host` the first time; afterwards returns the handle of that run, which
  // reads as ended once it has (awaiting it then goes on at once).
  engine::RoutineHandle Start(engine::Component& host);
  // Whether some place has started it.
  bool Started() const { return started_; }

 private:
  engine::Routine body_;
  engine::RoutineHandle run_;
  bool started_ = false;
};

}  // namespace gunsim
