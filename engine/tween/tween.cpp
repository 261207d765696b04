// Tween timing and callbacks.
#include "engine/tween/tween.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
// Fixed frame steps add up with rounding errors; a tween this close to a boundary has reached it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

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

void Tween::seek(double position) {
  if (status_->state != State::Active) return;
  position_ = std::max(position_, position);
  if (!status_->started) {
    if (position_ + kTimeEpsilon < delay_) return;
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
  double local = position_ - delay_;
  bool atEnd = local + kTimeEpsilon >= duration_;
  bool rendered = false;
  try {
    rendered = render(std::clamp(local, 0.0, duration_), atEnd);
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
  seek(std::max(position_, delay_ + duration_));
}

}  // namespace engine
