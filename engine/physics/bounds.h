// An axis-aligned box in world space: its centre and its extents (half its size on each axis).
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Bounds {
  Vec3 center{};
  Vec3 extents{};

  Vec3 size() const { return extents * 2; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
