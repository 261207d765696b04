// The transform of a scene object: local position, rotation and scale under its parent's.
#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& object() const { return owner_; }
  // The parent's transform, or null for a root.
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  // Stored at unit length: rotations composed over many frames drift from it.
  void setLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::fromEuler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  // The three local values at once: one change for the scene tree instead of three.
  void setLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().toEuler(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
  // The product of the scales up the tree (exact without rotation).
  Vec3 lossyScale() const;

  // Local point to world and back.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation().rotate(local); }
  // Turns so that forward (+z) points at a world point, with `up` as the up hint.
  void lookAt(Vec3 worldPoint, Vec3 up = {0, 1, 0});
  // Turns around a world point about a world axis by degrees, moving the position with it.
  void rotateAround(Vec3 worldPoint, Vec3 axis, float degrees);
  Vec3 forward() const { return transformDirection({0, 0, 1}); }
  Vec3 up() const { return transformDirection({0, 1, 0}); }
  Vec3 right() const { return transformDirection({1, 0, 0}); }

 private:
  // Tells the scene tree that this object moved, turned or scaled.
  void changed();

  SceneObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
