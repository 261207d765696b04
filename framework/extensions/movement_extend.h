// MovementExtend: the arithmetic of jumps (the gravity and launch speed that make an object rise to a
// height and land in a given time), the velocity on a quadratic Bezier curve, and points on a Bezier
// curve of any degree. Inputs are not checked: a jump that cannot be made gives the not-a-number or
// infinite values its square roots and divisions produce.
#pragma once

#include <span>

#include "engine/core/math.h"
#include "framework/extensions/jump_data.h"

namespace gunsim {

class MovementExtend {
 public:
  MovementExtend() = delete;

  // A jump along one axis that rises h and comes back to p above its start after t seconds (p <= h).
  static JumpData CalculateJumpData(float h, float p, float t);
  // A jump from start to end under the vertical gravity g (negative downwards) rising h above the
  // start; `time` receives its duration.
  static JumpData3D CalculateJumpData(engine::Vec3 start, engine::Vec3 end, float h, float g, float& time);
  // A jump of t seconds from start to end, going out to `offset` from the start on x and z; on y the
  // arc's height is the start's own height plus offset.y.
  static JumpData3D CalculateJumpData(engine::Vec3 start, engine::Vec3 end, engine::Vec3 offset, float t);
  // The derivative of the quadratic Bezier curve p0, p1, p2 at t clamped to 0..1.
  static engine::Vec3 CalculateQuadraticVelocity(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);
  // The point at t (not clamped) of the Bezier curve with these control points, in Bernstein form;
  // 0 (the zero vector) without points.
  static float CalculateBezier(float t, std::span<const float> p);
  static engine::Vec3 CalculateBezier(float t, std::span<const engine::Vec3> p);
};

}  // namespace gunsim
