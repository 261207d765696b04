// Transform composition up the parent chain.
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Transform* Transform::parent() const {
  SceneObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::changed() { owner_.world().markChanged(owner_); }

void Transform::setLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  changed();
}

void Transform::setLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  changed();
}

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = localPosition_ + localRotation_.rotate(local.scaled(localScale_));
  Transform* up = parent();
  return up ? up->transformPoint(p) : p;
}

Vec3 Transform::position() const {
  Transform* up = parent();
  return up ? up->transformPoint(localPosition_) : localPosition_;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Transform* up = parent();
  Vec3 inParent = up ? up->inverseTransformPoint(world) : world;
  Vec3 unrotated = localRotation_.inverse().rotate(inParent - localPosition_);
  auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.f; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

void Transform::setPosition(Vec3 world) {
  Transform* up = parent();
  setLocalPosition(up ? up->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  Transform* up = parent();
  return up ? up->rotation() * localRotation_ : localRotation_;
}

namespace {
// A unit quaternion read back as a float is within about 1e-7 of unit length; only a quaternion
// that has drifted past that is renormalised, so setting back what was read changes nothing.
bool nearUnitLength(const Quat& q) {
  const float lengthSquared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  return std::fabs(lengthSquared - 1) <= 4e-6f;
}
}  // namespace

void Transform::setLocalRotation(Quat q) {
  if (!nearUnitLength(q)) q = q.normalized();
  if (q == localRotation_) return;
  localRotation_ = q;
  changed();
}

void Transform::setLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  if (!nearUnitLength(rotation)) {
    setLocalPose(position, rotation.normalized(), scale);
    return;
  }
  // The values are compared only to spare a change mark: an object marked already is just written
  // (a pool places the clone it has just taken back).
  const bool marked = owner_.world().markedNow(owner_);
  // Read and written float by float: a quaternion handed over in two registers and reloaded whole
  // would wait on the two stores that split it.
  if (!marked && position == localPosition_ && rotation.x == localRotation_.x &&
      rotation.y == localRotation_.y && rotation.z == localRotation_.z && rotation.w == localRotation_.w &&
      scale == localScale_)
    return;
  localPosition_ = position;
  localRotation_.x = rotation.x;
  localRotation_.y = rotation.y;
  localRotation_.z = rotation.z;
  localRotation_.w = rotation.w;
  localScale_ = scale;
  if (!marked) changed();
}

void Transform::setRotation(Quat world) {
  Transform* up = parent();
  setLocalRotation(up ? up->rotation().inverse() * world : world);
}

void Transform::lookAt(Vec3 worldPoint, Vec3 up) {
  Vec3 direction = worldPoint - position();
  if (direction.length() < 1e-6f) return;
  setRotation(Quat::lookRotation(direction, up));
}

void Transform::rotateAround(Vec3 worldPoint, Vec3 axis, float degrees) {
  Quat turn = Quat::angleAxis(degrees, axis);
  setPosition(worldPoint + turn.rotate(position() - worldPoint));
  setRotation(turn * rotation());
}

Vec3 Transform::lossyScale() const {
  Transform* up = parent();
  return up ? up->lossyScale().scaled(localScale_) : localScale_;
}

}  // namespace engine
