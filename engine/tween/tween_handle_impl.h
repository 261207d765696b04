// Out-of-line parts of the tween handles (they need the scene object behind a transform).
#pragma once

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/target_key.h"
#include "engine/tween/tween_handle.h"

namespace engine {

// Sets targets and lays out sequences through the handle's weak pointer, so a call on an expired
// handle changes nothing and still returns the handle for chaining.
template <class Self>
Self& BasicTweenHandle<Self>::setTarget(const Lifetime& target) {
  return with([&](Tween& t) { t.setTarget(tweenTargetOf(target)); });
}

template <class Self>
Self& BasicTweenHandle<Self>::setTarget(const Transform& target) {
  return with([&](Tween& t) { t.setTarget(&target.object()); });
}

template <class Fn>
SequenceHandle& SequenceHandle::add(const char* what, Fn&& fn) {
  auto tween = tween_.lock();
  // The cast yields null for an expired handle, which therefore logs nothing; the warning appears
  // only when fn itself returns false.
  auto* sequence = dynamic_cast<Sequence*>(tween.get());
  if (sequence && !fn(*sequence))
    logWarning(std::string("sequence ") + what + ": the sequence has started, or the tween cannot join it");
  return *this;
}

}  // namespace engine
