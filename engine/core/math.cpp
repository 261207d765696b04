// Quaternion conversions (Z, then X, then Y rotation order, angles in degrees).
#include "engine/core/math.h"

namespace engine {

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::fromEuler(Vec3 d) {
  // Applied to a vector: first Z, then X, then Y.
  return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

Vec3 Quat::rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = u.cross(v) * 2.f;
  return v + t * w + u.cross(t);
}

Vec3 Quat::toEuler() const {
  // Inverse of fromEuler for the Y * X * Z composition.
  float sinX = 2.f * (w * x - y * z);
  sinX = std::clamp(sinX, -1.f, 1.f);
  float ex, ey, ez;
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(90.f, sinX);
    ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * kRadToDeg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * kRadToDeg;
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * kRadToDeg;
  }
  return {normalizeDegrees(ex), normalizeDegrees(ey), normalizeDegrees(ez)};
}

}  // namespace engine
