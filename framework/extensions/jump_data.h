// The launch of a jump: the acceleration and the launch speed along one axis (JumpData) or three
// (JumpData3D), and where a 3D jump has carried its object after some time.
#pragma once

#include "engine/core/math.h"

namespace gunsim {

struct JumpData {
  float gravity = 0;
  float initialVelocity = 0;
  JumpData() = default;
  JumpData(float g, float u) : gravity(g), initialVelocity(u) {}
};

struct JumpData3D {
  engine::Vec3 gravity{};
  engine::Vec3 initialVelocity{};
  JumpData3D() = default;
  JumpData3D(engine::Vec3 g, engine::Vec3 u) : gravity(g), initialVelocity(u) {}
};

class JumpDataExtend {
 public:
  JumpDataExtend() = delete;
  // The displacement from the launch point after t seconds: initialVelocity t + gravity t^2 / 2.
  static engine::Vec3 GetPositionAtTime(const JumpData3D& jumpData, float t);
};

}  // namespace gunsim
