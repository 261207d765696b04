// Quaternion constructions and conversions (Z, then X, then Y rotation order, angles in degrees),
// worked out in double precision so that the float results are as close as a float can be.
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr double kPiD = 3.14159265358979323846;

struct DVec3 {
  double x = 0, y = 0, z = 0;
  DVec3 operator-(DVec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  DVec3 operator*(double s) const { return {x * s, y * s, z * s}; }
  double dot(DVec3 o) const { return x * o.x + y * o.y + z * o.z; }
  DVec3 cross(DVec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  double length() const { return std::sqrt(dot(*this)); }
};

DVec3 toDouble(Vec3 v) { return {v.x, v.y, v.z}; }

// Whether a length can divide: not zero, not too small to square, finite.
bool usableLength(double length) { return length > 0 && std::isfinite(length); }

Quat toUnitFloat(double x, double y, double z, double w) {
  const double n = std::sqrt(x * x + y * y + z * z + w * w);
  if (!usableLength(n)) return Quat::identity();
  return {float(x / n), float(y / n), float(z / n), float(w / n)};
}

// The quaternion of the rotation matrix with columns r, u, f (an orthonormal, right-turning basis).
Quat fromBasis(DVec3 r, DVec3 u, DVec3 f) {
  const double m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z,
               m22 = f.z;
  const double trace = m00 + m11 + m22;
  if (trace > 0) {
    const double s = std::sqrt(trace + 1) * 2;
    return toUnitFloat((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s);
  }
  if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1 + m00 - m11 - m22) * 2;
    return toUnitFloat(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
  }
  if (m11 > m22) {
    const double s = std::sqrt(1 + m11 - m00 - m22) * 2;
    return toUnitFloat((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s);
  }
  const double s = std::sqrt(1 + m22 - m00 - m11) * 2;
  return toUnitFloat((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s);
}

double degreesOf(double radians) { return radians * 180 / kPiD; }

}  // namespace

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  const DVec3 a = toDouble(axis);
  const double length = a.length();
  if (!usableLength(length)) return identity();
  const double half = double(degrees) * kPiD / 360;
  const double s = std::sin(half) / length;
  return toUnitFloat(a.x * s, a.y * s, a.z * s, std::cos(half));
}

Quat Quat::fromEuler(Vec3 d) {
  // Applied to a vector: first Z, then X, then Y.
  const double hx = double(d.x) * kPiD / 360, hy = double(d.y) * kPiD / 360, hz = double(d.z) * kPiD / 360;
  const double cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy), cz = std::cos(hz),
               sz = std::sin(hz);
  // (Y * X) * Z, multiplied out.
  return toUnitFloat(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                     cy * cx * cz + sy * sx * sz);
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  DVec3 f = toDouble(forward);
  const double forwardLength = f.length();
  if (!usableLength(forwardLength)) return identity();
  f = f * (1 / forwardLength);
  // Any up that is not parallel to forward sets the roll, however close it comes; only a cross
  // product lost in rounding falls back to another up.
  const DVec3 hint = toDouble(up);
  DVec3 r = hint.cross(f);
  if (!(r.length() > 1e-12 * hint.length()) || !usableLength(r.length())) {
    r = DVec3{0, 0, 1}.cross(f);
    if (!(r.length() > 1e-12)) r = {1, 0, 0};
  }
  // Taken off forward again, so the basis is orthonormal to the last bit and forward stays exact.
  r = r - f * r.dot(f);
  r = r * (1 / r.length());
  return fromBasis(r, f.cross(r), f);
}

Vec3 Quat::rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = u.cross(v) * 2.f;
  return v + t * w + u.cross(t);
}

float Quat::length() const {
  return float(std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w));
}

Quat Quat::normalized() const { return toUnitFloat(x, y, z, w); }

Quat Quat::inverse() const {
  const double n2 = double(x) * x + double(y) * y + double(z) * z + double(w) * w;
  if (!usableLength(n2)) return identity();
  return {float(-x / n2), float(-y / n2), float(-z / n2), float(w / n2)};
}

Vec3 Quat::toEuler() const {
  double qx = x, qy = y, qz = z, qw = w;
  const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (!usableLength(n)) return {};
  qx /= n, qy /= n, qz /= n, qw /= n;
  // The rotation matrix M = Ry * Rx * Rz, row by row, as far as it is read.
  const double m00 = 1 - 2 * (qy * qy + qz * qz), m01 = 2 * (qx * qy - qw * qz);
  const double m10 = 2 * (qx * qy + qw * qz), m11 = 1 - 2 * (qx * qx + qz * qz),
               m12 = 2 * (qy * qz - qw * qx);
  const double m20 = 2 * (qx * qz - qw * qy), m21 = 2 * (qy * qz + qw * qx);
  // Roll first, from the row (cos x sin z, cos x cos z): at the gimbal (cos x = 0) it cannot be told
  // from yaw and is read as 0. Yaw and pitch then come from M * Rz(-roll) = Ry * Rx, whose entries are
  // well conditioned at every pitch, so the three angles always rebuild M, even near +-90 degrees.
  const double cosPitch = std::hypot(m10, m11);
  const double roll = cosPitch > 1e-6 ? std::atan2(m10, m11) : 0;
  const double cr = std::cos(roll), sr = std::sin(roll);
  // Columns 0 and 1 of M * Rz(-roll): c0 cos r - c1 sin r and c0 sin r + c1 cos r.
  const double a00 = m00 * cr - m01 * sr, a20 = m20 * cr - m21 * sr;
  const double a11 = m10 * sr + m11 * cr;
  const double yaw = std::atan2(-a20, a00);
  const double pitch = std::atan2(-m12, a11);
  return {normalizeDegrees(float(degreesOf(pitch))), normalizeDegrees(float(degreesOf(yaw))),
          normalizeDegrees(float(degreesOf(roll)))};
}

}  // namespace engine
