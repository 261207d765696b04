// A colour gradient: colour keys and alpha keys, each blended linearly between neighbouring keys and
// held beyond the first and last key. Without keys a gradient is opaque white.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GradientColorKey {
  Color color;  // its alpha is not used
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    setKeys(std::move(colorKeys), std::move(alphaKeys));
  }
  // Keys are kept in time order.
  void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  // The colour at t (clamped to 0..1).
  Color evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
