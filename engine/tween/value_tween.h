// A tween of one value of type T (float, Vec2, Vec3 or Color) through a getter and a setter: the start
// value is read when the delay has passed (unless set beforehand with setFrom), and the value is
// interpolated without clamping, so overshooting easings overshoot the value too.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

inline float interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 interpolate(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 interpolate(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color interpolate(Color a, Color b, float t) {
  return {interpolate(a.r, b.r, t), interpolate(a.g, b.g, t), interpolate(a.b, b.b, t),
          interpolate(a.a, b.a, t)};
}

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, double duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(end) {}

  // Starts from this value instead of the one the getter gives when the delay has passed.
  void setFrom(T from) {
    from_ = from;
    hasFrom_ = true;
  }
  const T& from() const { return from_; }
  const T& to() const { return to_; }

 protected:
  void startup() override {
    if (!hasFrom_ && getter_) from_ = getter_();
  }
  bool render(TimeTicks local, bool atEnd) override {
    if (atEnd) {
      setter_(to_);
      return true;
    }
    setter_(interpolate(from_, to_, evaluateEase(ease, progress(local))));
    return true;
  }

  Getter getter_;
  Setter setter_;
  T from_{};
  T to_;
  bool hasFrom_ = false;
};

// Euler angles in degrees, turned the short way round on each axis (never more than 180 degrees).
class EulerTween : public ValueTween<Vec3> {
 public:
  using ValueTween<Vec3>::ValueTween;

 protected:
  void startup() override;
  bool render(TimeTicks local, bool atEnd) override;

 private:
  Vec3 path_{};  // the end reached by the short way from the start
};

}  // namespace engine
