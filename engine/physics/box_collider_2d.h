// A 2D box collider: a rectangle of `size` around `offset` in the object's own space, placed in the
// world's x-y plane by the object's position, z rotation and scale. Enabled colliders on active
// objects take part in 2D raycasts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/bounds.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { size_ = size; }
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset) { offset_ = offset; }

  // The world-space box around the collider; its centre's z is the object's world z, its z extent 0.
  Bounds bounds() const;

  // The collider as placed in the world: centre, half size along its own axes, and its turn in degrees.
  struct Shape {
    Vec2 center;
    Vec2 halfSize;
    float angle = 0;
  };
  Shape worldShape() const;
  // True when p lies inside the collider or on its edge.
  bool overlapPoint(Vec2 p) const;

  void onEnable() override;
  void onDisable() override;

 private:
  Vec2 size_{1, 1};
  Vec2 offset_{};
};

}  // namespace engine
