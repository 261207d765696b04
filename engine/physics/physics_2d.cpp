// Ray against oriented boxes.
#include "engine/physics/physics_2d.h"

#include <cmath>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_service.h"

namespace engine {
namespace {
// Turns the ray into each box's own frame, clips it there against the box's two pairs of faces,
// and turns the resulting normal back to world space. The raycast walks the service's colliders in
// their listed order, filters them by state and layer, and keeps the nearest hit.
struct Hit {
  float distance;
  Vec2 normal;
};

// The ray (in the box's own frame, box centred at the origin) against the box of half size h.
std::optional<Hit> castLocal(Vec2 o, Vec2 d, Vec2 h, float maxDistance) {
  constexpr float kEdge = 1e-5f;
  // A start inside or on the edge must be answered first, since the entry test below rejects
  // negative entry distances.
  if (std::abs(o.x) <= h.x + kEdge && std::abs(o.y) <= h.y + kEdge) return Hit{0, -d};
  if (d.x == 0 && d.y == 0) return std::nullopt;
  float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
  Vec2 normal{};
  const float oc[2] = {o.x, o.y}, dc[2] = {d.x, d.y}, hc[2] = {h.x, h.y};
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to these faces would divide by zero; it can only hit when it starts between
    // them.
    if (dc[axis] == 0) {
      if (std::abs(oc[axis]) > hc[axis]) return std::nullopt;
      continue;
    }
    // For o.x = 5, d.x = -1 and h.x = 1 this gives t1 = 6 and t2 = 4; the swap makes 4 the entry,
    // through the positive face.
    float t1 = (-hc[axis] - oc[axis]) / dc[axis];
    float t2 = (hc[axis] - oc[axis]) / dc[axis];
    float sign = -1;  // entering through the negative face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tMin) {
      tMin = t1;
      normal = axis == 0 ? Vec2{sign, 0} : Vec2{0, sign};
    }
    tMax = std::min(tMax, t2);
  }
  // The ray is inside the box only between the latest entry and the earliest exit, so an entry
  // after the exit is a miss.
  if (tMin > tMax || tMax < 0 || tMin < 0 || tMin > maxDistance) return std::nullopt;
  return Hit{tMin, normal};
}

Vec2 rotate(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  RaycastHit2D best;
  if (distance < 0) distance = 0;
  Vec2 dir = direction.normalized();
  float bestDistance = std::numeric_limits<float>::infinity();
  for (BoxCollider2D* collider : app().service<PhysicsService>().colliders()) {
    if (!collider->isActiveAndEnabled()) continue;
    int layer = collider->object().layer();
    // The range check comes before the shift, which is undefined for a negative count or one of 32
    // and more.
    if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
    BoxCollider2D::Shape shape = collider->worldShape();
    Vec2 o = rotate(origin - shape.center, -shape.angle);
    Vec2 d = rotate(dir, -shape.angle);
    auto hit = castLocal(o, d, shape.halfSize, distance);
    // The comparison keeps the earlier collider when two are equally far.
    if (!hit || hit->distance >= bestDistance) continue;
    bestDistance = hit->distance;
    best.collider = Ref<BoxCollider2D>(collider);
    best.distance = hit->distance;
    best.point = origin + dir * hit->distance;
    best.normal = rotate(hit->normal, shape.angle);
    // A zero length would otherwise give 0 / 0.
    best.fraction = std::isinf(distance) || distance == 0 ? 0 : hit->distance / distance;
  }
  return best;
}

}  // namespace engine
