// Canvas scale factors.
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::computeScaleFactor(Vec2 screen) const {
  float factor = constantFactor_;
  if (mode_ == ScaleMode::ScaleWithScreenSize) {
    float rx = reference_.x > 0 ? screen.x / reference_.x : 1.f;
    float ry = reference_.y > 0 ? screen.y / reference_.y : 1.f;
    switch (match_) {
      case ScreenMatchMode::MatchWidthOrHeight: {
        // Blending the logarithms keeps a 2x wider screen and a 2x taller one symmetric.
        float lx = std::log2(std::max(rx, 1e-6f)), ly = std::log2(std::max(ry, 1e-6f));
        factor = std::exp2(lerp(lx, ly, matchWeight_));
        break;
      }
      case ScreenMatchMode::Expand:
        factor = std::min(rx, ry);
        break;
      case ScreenMatchMode::Shrink:
        factor = std::max(rx, ry);
        break;
    }
  }
  return factor > 1e-6f && std::isfinite(factor) ? factor : 1.f;
}

}  // namespace engine
