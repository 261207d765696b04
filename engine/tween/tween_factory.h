// Making tweens of plain values: a number from one value to another handed to a callback, and any value
// reached through a getter and a setter. They have no target until one is set.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween_service.h"
#include "engine/tween/value_tween.h"

namespace engine {

// A number from `from` to `to` over `duration` seconds; onValue gets every step's value (the exact `to`
// at the end).
TweenHandle tweenNumber(float from, float to, double duration, std::function<void(float)> onValue);

// Any value (float, Vec2, Vec3, Color) from what the getter gives when the delay has passed to `end`.
template <class T>
TweenHandle tweenValue(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                       double duration) {
  return tweens().add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

}  // namespace engine
