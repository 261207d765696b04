// Keeps its element at a width-to-height ratio: the width sets the height, the height sets the
// width, or the element fits inside (or covers) its parent at that ratio.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_element.h"

namespace engine {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter : public Component, public ILayoutController {
 public:
  AspectMode aspectMode() const { return mode_; }
  void setAspectMode(AspectMode mode);
  // Width over height; values below 0.001 count as 0.001.
  float aspectRatio() const { return ratio_; }
  void setAspectRatio(float ratio);

  void setLayoutHorizontal() override { updateRect(); }
  void setLayoutVertical() override { updateRect(); }
  bool controlsSelf() const override { return true; }
  uint64_t layoutSignature() const override;

  void onEnable() override;
  void onDisable() override;

 private:
  void updateRect();
  void changed();
  AspectMode mode_ = AspectMode::None;
  float ratio_ = 1;
};

}  // namespace engine
