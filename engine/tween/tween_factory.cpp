// Number tweens.
#include "engine/tween/tween_factory.h"

namespace engine {

// Wraps the callback in a ValueTween without a getter, so setFrom supplies the start value; an
// empty onValue leaves a setter that does nothing.
TweenHandle tweenNumber(float from, float to, double duration, std::function<void(float)> onValue) {
  ValueTween<float>::Setter setter = [](const float&) {};
  if (onValue) setter = [fn = std::move(onValue)](const float& v) { fn(v); };
  auto tween = std::make_shared<ValueTween<float>>(nullptr, std::move(setter), to, duration);
  tween->setFrom(from);
  return tweens().add(std::move(tween));
}

}  // namespace engine
