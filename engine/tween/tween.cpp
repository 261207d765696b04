// Tween timing and callbacks.
#include "engine/tween/tween.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {
// Drives one tween along its own clock. seek takes a position measured from the tween's beginning,
// waits out the delay, runs startup once and then renders. User callbacks can kill the tween, so
// the state is checked again after the start and update callbacks before going on. An exception
// from startup, render or either of those callbacks is logged and ends the tween as killed.
void Tween::setTarget(const Lifetime* target) {
  targetKey_ = target;
  targetToken_ = target ? target->lifeToken() : nullptr;
}

bool Tween::targetsAlive() const {
  return !targetToken_ || targetToken_->alive.load(std::memory_order_acquire);
}

bool Tween::invoke(const std::function<void()>& callback, const char* what) {
  if (!callback) return true;
  try {
    callback();
    return true;
  } catch (...) {
    logCurrentException(std::string("tween ") + what);
    return false;
  }
}

void Tween::seek(TimeTicks position) {
  if (status_->state != State::Active) return;
  positionTicks_ = std::max(positionTicks_, position);
  if (!status_->started) {
    if (positionTicks_ < delayTicks_) return;
    status_->started = true;
    try {
      startup();
    } catch (...) {
      logCurrentException("tween start value");
      status_->state = State::Killed;
      return;
    }
    if (!invoke(onStart, "start callback")) status_->state = State::Killed;
    if (status_->state != State::Active) return;
  }
  // With a delay of 30 and a duration of 100 ticks, position 150 gives local 120: atEnd holds and
  // render receives 100.
  const TimeTicks local = positionTicks_ - delayTicks_;
  const bool atEnd = local >= durationTicks_;
  bool rendered = false;
  try {
    rendered = render(std::clamp<TimeTicks>(local, 0, durationTicks_), atEnd);
  } catch (...) {
    logCurrentException("tween value");
  }
  if (!rendered) status_->state = State::Killed;
  if (status_->state != State::Active) return;
  if (!invoke(onUpdate, "update callback")) status_->state = State::Killed;
  if (status_->state != State::Active || !atEnd) return;
  status_->state = State::Finished;
  invoke(onComplete, "completion callback");
}

void Tween::complete() {
  if (status_->state != State::Active) return;
  // The end includes the delay, so completing a waiting tween still passes through startup.
  seek(std::max(positionTicks_, delayTicks_ + durationTicks_));
}

}  // namespace engine
