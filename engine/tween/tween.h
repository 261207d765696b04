// One tween: a delay, then a duration during which it writes its value at each step, with an easing,
// an id, an optional target, scaled or unscaled time, and start, update and completion callbacks.
// Tweens are driven by TweenService; game code holds them through TweenHandle.
//
// At each step: once the delay has passed the start callback runs (once), then the value is written
// and the update callback runs. At the end the exact end value is written, the update callback runs,
// the tween is marked finished, and only then its completion callback runs, so a kill or complete
// reaching it from inside that callback finds it finished and does nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_id.h"

namespace engine {

class TweenService;

enum class TweenState { Active, Finished, Killed };

// What a handle can still read after the service has let the tween go.
struct TweenStatus {
  TweenState state = TweenState::Active;
  bool started = false;
};

class Tween {
 public:
  using State = TweenState;

  explicit Tween(double duration) : durationTicks_(std::max<TimeTicks>(0, toTimeTicks(duration))) {}
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  State state() const { return status_->state; }
  bool isActive() const { return status_->state == State::Active; }
  // The delay has passed and the start callback has run.
  bool hasStarted() const { return status_->started; }
  const std::shared_ptr<const TweenStatus> status() const { return status_; }
  bool isNested() const { return nested_; }
  double duration() const { return toSeconds(durationTicks_); }
  double delay() const { return toSeconds(delayTicks_); }
  // Seconds since the tween began, its delay included.
  double position() const { return toSeconds(positionTicks_); }
  // The same on the tick clock the frames advance it by.
  TimeTicks durationTicks() const { return durationTicks_; }
  TimeTicks delayTicks() const { return delayTicks_; }
  TimeTicks positionTicks() const { return positionTicks_; }

  Ease ease = kDefaultEase;
  TweenId id;
  bool unscaledTime = false;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  void setDelay(double seconds) { delayTicks_ = std::max<TimeTicks>(0, toTimeTicks(seconds)); }
  // The target the tween dies with, and is killed by; null for none.
  void setTarget(const Lifetime* target);
  const void* targetKey() const { return targetKey_; }

  // Moves to `position` ticks after the tween began (forwards only) and writes the value there.
  void seek(TimeTicks position);
  // Jumps to the end: the start callback (if it has not run), the end value, update and completion.
  void complete();
  // Drops the tween where it is; nothing more runs.
  void kill() {
    if (status_->state == State::Active) status_->state = State::Killed;
  }

  // False once the target (or, for a sequence, a target inside it) has been destroyed.
  virtual bool targetsAlive() const;
  // True when the tween (or a tween inside a sequence) has this target.
  virtual bool hasTarget(const void* key) const { return key && key == targetKey_; }

 protected:
  // Reads the start values; runs once, when the delay has passed.
  virtual void startup() {}
  // Writes the value `local` ticks after the delay (local is within 0..durationTicks); atEnd asks for
  // the exact end. Returns false when a callback it ran failed.
  virtual bool render(TimeTicks local, bool atEnd) = 0;
  // How far `local` is through the duration, 0..1 (1 for a tween without duration).
  float progress(TimeTicks local) const {
    return durationTicks_ > 0 ? float(double(local) / double(durationTicks_)) : 1.f;
  }
  // Runs a callback, reporting an exception instead of letting it through; false when it threw.
  static bool invoke(const std::function<void()>& callback, const char* what);

  TimeTicks durationTicks_;

 private:
  friend class TweenService;
  friend class Sequence;

  TimeTicks delayTicks_ = 0;
  TimeTicks positionTicks_ = 0;
  const void* targetKey_ = nullptr;
  std::shared_ptr<LifeToken> targetToken_;
  uint64_t firstFrame_ = 0;  // the first frame in which the service advances it
  std::shared_ptr<TweenStatus> status_ = std::make_shared<TweenStatus>();
  bool nested_ = false;
};

}  // namespace engine
