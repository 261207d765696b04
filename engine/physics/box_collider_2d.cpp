// 2D box collider geometry.
#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_service.h"

namespace engine {

// Derives the collider's world rectangle afresh from the transform on each query, so no placement
// is stored that could go stale. The enclosing box and the point test both build on that
// rectangle, and enabling or disabling enters the collider in the physics service or takes it out.
BoxCollider2D::Shape BoxCollider2D::worldShape() const {
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  Shape shape;
  shape.center = t.transformPoint(Vec3(offset_)).xy();
  shape.halfSize = {std::abs(size_.x * scale.x) / 2, std::abs(size_.y * scale.y) / 2};
  shape.angle = t.eulerAngles().z;
  return shape;
}

Bounds BoxCollider2D::bounds() const {
  Shape s = worldShape();
  float c = std::abs(std::cos(s.angle * kDegToRad)), n = std::abs(std::sin(s.angle * kDegToRad));
  // Projects the turned half sides onto the world axes: a half size of (2, 1) turned by 90 degrees
  // has c = 0 and n = 1, which gives (1, 2).
  Vec2 half{s.halfSize.x * c + s.halfSize.y * n, s.halfSize.x * n + s.halfSize.y * c};
  return {{s.center.x, s.center.y, transform().position().z}, {half.x, half.y, 0}};
}

bool BoxCollider2D::overlapPoint(Vec2 p) const {
  Shape s = worldShape();
  // Turning by the negative angle brings the point into the box's own frame, where two comparisons
  // decide.
  float c = std::cos(-s.angle * kDegToRad), n = std::sin(-s.angle * kDegToRad);
  Vec2 d = p - s.center;
  Vec2 local{d.x * c - d.y * n, d.x * n + d.y * c};
  constexpr float kEdge = 1e-5f;
  return std::abs(local.x) <= s.halfSize.x + kEdge && std::abs(local.y) <= s.halfSize.y + kEdge;
}

void BoxCollider2D::onEnable() { app().service<PhysicsService>().addCollider(*this); }
void BoxCollider2D::onDisable() { app().service<PhysicsService>().removeCollider(*this); }

}  // namespace engine
