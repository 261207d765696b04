// How a canvas's units map to screen pixels: a constant factor, or scaling with the screen against a
// reference resolution (1080 x 1920 by default), matching its width, its height or a blend of both.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
 public:
  ScaleMode scaleMode() const { return mode_; }
  void setScaleMode(ScaleMode mode) { mode_ = mode; }
  // The factor used by ConstantPixelSize.
  float scaleFactor() const { return constantFactor_; }
  void setScaleFactor(float factor) { constantFactor_ = factor; }
  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 resolution) { reference_ = resolution; }
  ScreenMatchMode screenMatchMode() const { return match_; }
  void setScreenMatchMode(ScreenMatchMode mode) { match_ = mode; }
  // 0 matches the width, 1 the height; blends on a logarithmic scale in between.
  float matchWidthOrHeight() const { return matchWeight_; }
  void setMatchWidthOrHeight(float weight) { matchWeight_ = clamp01(weight); }

  // Pixels per canvas unit for a screen of this pixel size (never 0).
  float computeScaleFactor(Vec2 screenPixels) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  float constantFactor_ = 1;
  Vec2 reference_{1080, 1920};
  ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWeight_ = 0;
};

}  // namespace engine
