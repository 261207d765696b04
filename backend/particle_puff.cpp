// Making the particle puff picture.
#include "backend/particle_puff.h"

#include <algorithm>
#include <cmath>

#include "engine/core/texture.h"

namespace backend {
namespace {

// Big enough that a puff magnified to a screenful of smoke still shows a smooth falloff.
constexpr int kPuffPixels = 64;
// How far out, in radii, the puff stays fully opaque.
constexpr float kCore = 0.35f;

}  // namespace

float puffAlpha(float radius) {
  // A solid core out to kCore, then a smoothstep down to nothing at the rim: the body keeps the
  // particle's own colour (a flat shape, as the rest of the art), and with no step at the rim
  // overlapping puffs merge into one cloud instead of showing their edges.
  const float t = std::clamp((radius - kCore) / (1 - kCore), 0.f, 1.f);
  return 1 - t * t * (3 - 2 * t);
}

const ImageSource& particlePuff() {
  static const ImageSource source = [] {
    static engine::Texture texture(kPuffPixels, kPuffPixels, "particle-puff");
    const float half = kPuffPixels / 2.f;
    for (int y = 0; y < kPuffPixels; ++y)
      for (int x = 0; x < kPuffPixels; ++x) {
        const float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
        texture.setPixel(x, y, {1, 1, 1, puffAlpha(std::sqrt(dx * dx + dy * dy))});
      }
    return imageOf(texture);
  }();
  return source;
}

}  // namespace backend
