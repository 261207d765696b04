// MovementExtend's jumps and Bezier curves, and JumpDataExtend.
#include "framework/extensions/movement_extend.h"

#include <cmath>

namespace gunsim {
namespace {

// The Bernstein weights of a curve of `count` points at t: C(m, i) (1 - t)^(m - i) t^i, the binomial
// built up multiplicatively in double so that long curves neither overflow nor lose the small terms.
template <class Point, class Add>
Point Bernstein(float t, std::span<const Point> p, Point zero, Add add) {
  // Without points, size() - 1 would wrap to a huge count and the loop would read outside the
  // span.
  if (p.empty()) return zero;
  const size_t m = p.size() - 1;
  Point sum = zero;
  double binomial = 1;
  for (size_t i = 0; i <= m; ++i) {
    // std::pow gives 1 for zero to the power zero, so t = 0 yields the first point and t = 1 the
    // last.
    const double weight = binomial * std::pow(1.0 - t, double(m - i)) * std::pow(double(t), double(i));
    sum = add(sum, p[i], weight);
    // Steps from C(m, i) to C(m, i + 1): for m = 3 the values run 1, 3, 3, 1.
    binomial = binomial * double(m - i) / double(i + 1);
  }
  return sum;
}

// One axis of the overshooting jump: out to `offset` at t_x, back to `distance` at t.
void OvershootAxis(float distance, float offset, float t, float& gravity, float& velocity) {
  // A zero offset would divide by zero below, so this axis moves at constant speed instead.
  if (offset == 0) {
    gravity = 0;
    velocity = distance / t;
    return;
  }
  const float s = offset >= 0 ? 1.f : -1.f;
  // The way out and the way back share one acceleration, so their times are in the ratio of the
  // square roots of their lengths. With distance 3, offset 4 and t 3 the root is 0.5 and tx is 2;
  // gravity is then -2 and velocity 4, which gives 4 after 2 seconds and 3 after 3.
  const float tx = t / (std::sqrt(std::fabs((distance - offset) / offset)) + 1);
  gravity = -2 * s * std::fabs(offset) / (tx * tx);
  velocity = s * std::sqrt(std::fabs(-2 * offset * gravity));
}

}  // namespace

engine::Vec3 JumpDataExtend::GetPositionAtTime(const JumpData3D& jumpData, float t) {
  const engine::Vec3 u = jumpData.initialVelocity;
  const engine::Vec3 g = jumpData.gravity;
  // The mean of the launch speed and the speed at t, times t: u = 4, g = -2, t = 3 gives (4 - 2) *
  // 3 / 2 = 3.
  return {(u.x + (u.x + g.x * t)) * t / 2, (u.y + (u.y + g.y * t)) * t / 2, (u.z + (u.z + g.z * t)) * t / 2};
}

JumpData MovementExtend::CalculateJumpData(float h, float p, float t) {
  // The root is the fall time over the rise time: 1 when p is 0, so half of t goes up, and 0 when
  // p equals h, so all of it does.
  const float tUp = t / (1 + std::sqrt((h - p) / h));
  const float gravity = -2 * h / (tUp * tUp);
  return JumpData(gravity, std::sqrt(-2 * h * gravity));
}

JumpData3D MovementExtend::CalculateJumpData(engine::Vec3 start, engine::Vec3 end, float h, float g,
                                             float& time) {
  const engine::Vec3 d{end.x - start.x, end.y - start.y, end.z - start.z};
  // Rise time plus fall time: h = 4, g = -2 and d.y = 3 give 2 + 1 = 3 seconds. Both roots need g
  // to have the opposite sign to h, and d.y must not be above h.
  time = std::sqrt(-2 * h / g) + std::sqrt(2 * (d.y - h) / g);
  const float s = g >= 0 ? 1.f : -1.f;
  return JumpData3D({0, g, 0}, {d.x / time, -s * std::sqrt(-2 * g * h), d.z / time});
}

JumpData3D MovementExtend::CalculateJumpData(engine::Vec3 start, engine::Vec3 end, engine::Vec3 offset,
                                             float t) {
  const engine::Vec3 d{end.x - start.x, end.y - start.y, end.z - start.z};
  JumpData3D jump;
  OvershootAxis(d.x, offset.x, t, jump.gravity.x, jump.initialVelocity.x);
  OvershootAxis(d.z, offset.z, t, jump.gravity.z, jump.initialVelocity.z);
  jump.gravity.y = -2 * (start.y + offset.y) / (t * t);
  // Solved from d.y = v t + g t^2 / 2, so the jump ends at the height of `end` whatever gravity.y
  // came out as.
  jump.initialVelocity.y = (d.y - 0.5f * jump.gravity.y * t * t) / t;
  return jump;
}

engine::Vec3 MovementExtend::CalculateQuadraticVelocity(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                        engine::Vec3 p2) {
  const float c = t < 0 ? 0 : (t > 1 ? 1 : t);
  // This is change per unit of t, not per second: 2 (p1 - p0) at t = 0, blending to 2 (p2 - p1) at
  // t = 1.
  return {2 * (1 - c) * (p1.x - p0.x) + 2 * c * (p2.x - p1.x),
          2 * (1 - c) * (p1.y - p0.y) + 2 * c * (p2.y - p1.y),
          2 * (1 - c) * (p1.z - p0.z) + 2 * c * (p2.z - p1.z)};
}

float MovementExtend::CalculateBezier(float t, std::span<const float> p) {
  return Bernstein<float>(t, p, 0.f,
                          [](float sum, float point, double weight) { return float(sum + weight * point); });
}

engine::Vec3 MovementExtend::CalculateBezier(float t, std::span<const engine::Vec3> p) {
  return Bernstein<engine::Vec3>(
      t, p, engine::Vec3{0, 0, 0}, [](engine::Vec3 sum, engine::Vec3 point, double weight) {
        return engine::Vec3{float(sum.x + weight * point.x), float(sum.y + weight * point.y),
                            float(sum.z + weight * point.z)};
      });
}

}  // namespace gunsim
