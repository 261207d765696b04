// Handles to tweens: weak, so a handle to a finished or killed tween is simply inactive. The setters
// chain (tweenLocalX(t, -45, 0.2).setEase(Ease::InOutSine).onComplete(...)) and are meant for the call
// that makes the tween, before it has started.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

template <class Self>
class BasicTweenHandle {
 public:
  BasicTweenHandle() = default;
  explicit BasicTweenHandle(const std::shared_ptr<Tween>& tween)
      : tween_(tween), status_(tween ? tween->status() : nullptr) {}

  Self& setEase(Ease ease) {
    return with([&](Tween& t) { t.ease = ease; });
  }
  Self& setDelay(double seconds) {
    return with([&](Tween& t) { t.setDelay(seconds); });
  }
  Self& setId(TweenId id) {
    return with([&](Tween& t) { t.id = std::move(id); });
  }
  // The target the tween dies with and is killed by (a transform stands for its scene object).
  Self& setTarget(const Lifetime& target);
  Self& setTarget(const Transform& target);
  // Runs on real time, unaffected by the time scale (true), or on scaled time (false, the default).
  Self& setUnscaledTime(bool unscaled = true) {
    return with([&](Tween& t) { t.unscaledTime = unscaled; });
  }
  Self& onStart(std::function<void()> callback) {
    return with([&](Tween& t) { t.onStart = std::move(callback); });
  }
  Self& onUpdate(std::function<void()> callback) {
    return with([&](Tween& t) { t.onUpdate = std::move(callback); });
  }
  Self& onComplete(std::function<void()> callback) {
    return with([&](Tween& t) { t.onComplete = std::move(callback); });
  }

  // Not finished and not killed.
  bool isActive() const { return status_ && status_->state == TweenState::Active; }
  // Ran to its end (not killed).
  bool isFinished() const { return status_ && status_->state == TweenState::Finished; }
  bool hasStarted() const { return status_ && status_->started; }
  // Drops the tween (complete = false) or jumps it to its end first, with its callbacks (true).
  void kill(bool complete = false) {
    if (auto t = tween_.lock()) complete ? completeChecked(*t) : t->kill();
  }
  void complete() { kill(true); }

  std::shared_ptr<Tween> get() const { return tween_.lock(); }

 protected:
  template <class Fn>
  Self& with(Fn&& fn) {
    if (auto t = tween_.lock()) fn(*t);
    return static_cast<Self&>(*this);
  }
  // Completes unless the target is gone, in which case the tween dies silently.
  static void completeChecked(Tween& t) {
    if (t.targetsAlive())
      t.complete();
    else
      t.kill();
  }

  std::weak_ptr<Tween> tween_;
  std::shared_ptr<const TweenStatus> status_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
 public:
  using BasicTweenHandle::BasicTweenHandle;
};

class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence)
      : BasicTweenHandle(std::shared_ptr<Tween>(sequence)) {}

  // The layout calls (see Sequence); a call that cannot be honoured logs a warning.
  SequenceHandle& append(const TweenHandle& tween) {
    return add("append", [&](Sequence& s) { return s.append(tween.get()); });
  }
  SequenceHandle& append(const SequenceHandle& sequence) {
    return add("append", [&](Sequence& s) { return s.append(sequence.get()); });
  }
  SequenceHandle& join(const TweenHandle& tween) {
    return add("join", [&](Sequence& s) { return s.join(tween.get()); });
  }
  SequenceHandle& insert(double at, const TweenHandle& tween) {
    return add("insert", [&](Sequence& s) { return s.insert(at, tween.get()); });
  }
  SequenceHandle& appendInterval(double seconds) {
    return add("appendInterval", [&](Sequence& s) { return s.appendInterval(seconds); });
  }
  SequenceHandle& appendCallback(std::function<void()> callback) {
    return add("appendCallback", [&](Sequence& s) { return s.appendCallback(std::move(callback)); });
  }
  SequenceHandle& insertCallback(double at, std::function<void()> callback) {
    return add("insertCallback", [&](Sequence& s) { return s.insertCallback(at, std::move(callback)); });
  }

  operator TweenHandle() const { return TweenHandle(tween_.lock()); }

 private:
  template <class Fn>
  SequenceHandle& add(const char* what, Fn&& fn);
};

}  // namespace engine

#include "engine/tween/tween_handle_impl.h"
