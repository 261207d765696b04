// The target's size by its distance.
#include "game/mode3/target_distance_scale.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace gunsim {

// Scales by the ratio of distances from the eye: with the defaults, z = -5 gives 22 / 22 = 1 and z
// = 17 gives 22 / 44 = 0.5.
float TargetDistanceScale::ScaleAt(float z) const {
  constexpr float kSmallest = 0.05f, kLargest = 20.f;
  const float depth = z - eyeZ;
  if (depth <= 0) return kLargest;
  return std::clamp((referenceZ - eyeZ) / depth, kSmallest, kLargest);
}

void TargetDistanceScale::Apply() {
  const float s = ScaleAt(transform().position().z);
  transform().setLocalScale({s, s, 1});
}

}  // namespace gunsim
