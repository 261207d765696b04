// One live particle, as a particle system's buffer hands it out and takes it back. Positions and
// velocities are in the system's simulation space.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Particle {
  Vec3 position{};
  Vec3 velocity{};
  float remainingLifetime = 0;  // seconds; the particle dies when it reaches 0
  float startLifetime = 0;
  float rotation = 0;  // degrees about the view axis
  float size = 1;
  Color color = Color::white();
};

}  // namespace engine
