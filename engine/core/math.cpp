// Quaternion conversions (Z, then X, then Y rotation order, angles in degrees).
#include "engine/core/math.h"

#include <cstdio>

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

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.length() < 1e-6f) return identity();
  Vec3 r = up.cross(f).normalized();
  if (r.length() < 1e-6f) r = Vec3{0, 0, 1}.cross(f).normalized();  // up parallel to forward
  if (r.length() < 1e-6f) r = Vec3{1, 0, 0};
  Vec3 u = f.cross(r);
  // Rotation matrix with columns r, u, f to a quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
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

namespace {
// printf's %f follows LC_NUMERIC; the engine's texts always use '.'.
std::string fixed2(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", double(value));
  std::string text(buffer);
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}
}  // namespace

std::string toString(Vec2 v) { return "(" + fixed2(v.x) + ", " + fixed2(v.y) + ")"; }
std::string toString(Vec3 v) { return "(" + fixed2(v.x) + ", " + fixed2(v.y) + ", " + fixed2(v.z) + ")"; }
std::string toString(Rect r) {
  return "(x:" + fixed2(r.x) + ", y:" + fixed2(r.y) + ", width:" + fixed2(r.width) +
         ", height:" + fixed2(r.height) + ")";
}

}  // namespace engine
