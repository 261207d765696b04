// Transform tweens.
#include "engine/tween/transform_tweens.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_factory.h"

namespace engine {
namespace {
// Builds tweens of a Transform's position, rotation and scale from pairs of getters and setters.
// Most go through make(), which hands the pair to tweenValue and sets the transform as the target;
// the two rotation tweens add an EulerTween to the tween service themselves. The closures hold a
// plain pointer that does not keep the transform alive, so a new tween here must set the target
// too.
template <class T, class Get, class Set>
TweenHandle make(Transform& transform, Get get, Set set, T end, double duration) {
  Transform* t = &transform;  // used only while its object is alive: the target check comes first
  return tweenValue<T>([t, get] { return get(*t); }, [t, set](const T& v) { set(*t, v); }, end, duration)
      .setTarget(transform);
}
}  // namespace

// Writes all three coordinates at each step, so running it beside tweenPositionX on the same
// transform leaves x to whichever writes last.
TweenHandle tweenPosition(Transform& transform, Vec3 end, double duration) {
  return make<Vec3>(
      transform, [](Transform& t) { return t.position(); }, [](Transform& t, Vec3 v) { t.setPosition(v); },
      end, duration);
}

TweenHandle tweenPositionX(Transform& transform, float end, double duration) {
  return make<float>(
      transform, [](Transform& t) { return t.position().x; },
      [](Transform& t, float v) {
        // The position is read afresh at each step, so y and z keep what others gave them
        // meanwhile: (1, 2, 3) with v = 5 becomes (5, 2, 3).
        Vec3 p = t.position();
        p.x = v;
        t.setPosition(p);
      },
      end, duration);
}

TweenHandle tweenPositionY(Transform& transform, float end, double duration) {
  return make<float>(
      transform, [](Transform& t) { return t.position().y; },
      [](Transform& t, float v) {
        // Since x and z are written back as just read, this can run beside tweenPositionX to move
        // both axes with different easings or durations.
        Vec3 p = t.position();
        p.y = v;
        t.setPosition(p);
      },
      end, duration);
}

// This is the world axis: under a rotated parent, a change of world z alone can alter several
// local coordinates.
TweenHandle tweenPositionZ(Transform& transform, float end, double duration) {
  return make<float>(
      transform, [](Transform& t) { return t.position().z; },
      [](Transform& t, float v) {
        Vec3 p = t.position();
        p.z = v;
        t.setPosition(p);
      },
      end, duration);
}

// The end is relative to the parent, so the object still follows a parent that moves during the
// tween.
TweenHandle tweenLocalPosition(Transform& transform, Vec3 end, double duration) {
  return make<Vec3>(
      transform, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, Vec3 v) { t.setLocalPosition(v); }, end, duration);
}

TweenHandle tweenLocalX(Transform& transform, float end, double duration) {
  return make<float>(
      transform, [](Transform& t) { return t.localPosition().x; },
      [](Transform& t, float v) {
        // Reading and writing both use the local position; mixing it with the world one would
        // shift y and z under a parent that is not at the origin.
        Vec3 p = t.localPosition();
        p.x = v;
        t.setLocalPosition(p);
      },
      end, duration);
}

TweenHandle tweenLocalY(Transform& transform, float end, double duration) {
  return make<float>(
      transform, [](Transform& t) { return t.localPosition().y; },
      [](Transform& t, float v) {
        Vec3 p = t.localPosition();
        p.y = v;
        t.setLocalPosition(p);
      },
      end, duration);
}

TweenHandle tweenLocalZ(Transform& transform, float end, double duration) {
  return make<float>(
      transform, [](Transform& t) { return t.localPosition().z; },
      [](Transform& t, float v) {
        Vec3 p = t.localPosition();
        p.z = v;
        t.setLocalPosition(p);
      },
      end, duration);
}

// Bypasses make() so that EulerTween, and not the plain Vec3 tween, decides how the angles run to
// endEuler.
TweenHandle tweenRotation(Transform& transform, Vec3 endEuler, double duration) {
  Transform* t = &transform;
  return tweens()
      .add(std::make_shared<EulerTween>([t] { return t->eulerAngles(); },
                                        [t](const Vec3& v) { t->setEulerAngles(v); }, endEuler, duration))
      .setTarget(transform);
}

// As tweenRotation, but the angles are relative to the parent, so a turning parent still turns the
// object.
TweenHandle tweenLocalRotation(Transform& transform, Vec3 endEuler, double duration) {
  Transform* t = &transform;
  return tweens()
      .add(std::make_shared<EulerTween>([t] { return t->localEulerAngles(); },
                                        [t](const Vec3& v) { t->setLocalEulerAngles(v); }, endEuler,
                                        duration))
      .setTarget(transform);
}

// The end is a full local scale, not a factor: from (2, 2, 2), an end of (1, 1, 1) halves the
// size. For a uniform change give all three components, since each is written.
TweenHandle tweenLocalScale(Transform& transform, Vec3 end, double duration) {
  return make<Vec3>(
      transform, [](Transform& t) { return t.localScale(); },
      [](Transform& t, Vec3 v) { t.setLocalScale(v); }, end, duration);
}

}  // namespace engine
