// VectorExtend: component-wise products of vectors.
#pragma once

#include "engine/core/math.h"

namespace gunsim {

// Scales vectors axis by axis and returns a new vector each time, so (1, 2, 3) with (4, 5, 6)
// gives (4, 10, 18).
class VectorExtend {
 public:
  VectorExtend() = delete;

  static engine::Vec3 Multi(engine::Vec3 a, engine::Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static engine::Vec3 Multi(engine::Vec3 a, float x, float y, float z) { return {a.x * x, a.y * y, a.z * z}; }
  static engine::Vec2 Multi(engine::Vec2 a, engine::Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

}  // namespace gunsim
