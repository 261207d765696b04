// A ray in world space and its meeting with a plane.
#pragma once

#include <cmath>
#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

// The distance along the ray to the plane through `point` with `normal`; none when the ray runs
// parallel to the plane or the plane lies behind the ray's origin.
inline std::optional<float> intersectPlane(const Ray& ray, Vec3 point, Vec3 normal) {
  float denom = ray.direction.dot(normal);
  if (std::fabs(denom) < 1e-8f) return std::nullopt;
  float t = (point - ray.origin).dot(normal) / denom;
  if (t < 0) return std::nullopt;
  return t;
}

}  // namespace engine
