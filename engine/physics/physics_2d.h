// The 2D raycast: the first collider along a ray, by distance, on the layers of a mask (all layers by
// default). A ray that starts inside a collider hits it at its start; a zero direction finds only a
// collider holding the start point. Equal distances go to the collider enabled first.
#pragma once

#include <limits>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class BoxCollider2D;

struct RaycastHit2D {
  Ref<BoxCollider2D> collider;
  Vec2 point{};
  Vec2 normal{};       // the surface's outward normal; for a start inside, against the ray
  float distance = 0;  // from the ray's start
  float fraction = 0;  // distance over the ray's length (0 for an endless ray)
  explicit operator bool() const { return collider.alive(); }
};

struct Physics2D {
  static constexpr int kAllLayers = ~0;
  static RaycastHit2D raycast(Vec2 origin, Vec2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = kAllLayers);
};

}  // namespace engine
