// Sizes its own element to what the element asks for (its minimum or preferred size), per axis:
// a list's content grows with its rows, a label with its text.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_element.h"

namespace engine {

class RectTransform;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  FitMode horizontalFit() const { return fit_[0]; }
  void setHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return fit_[1]; }
  void setVerticalFit(FitMode mode);

  // Lays out this element's tree now (the element and everything under it).
  void rebuildNow();

  void setLayoutHorizontal() override { fit(0); }
  void setLayoutVertical() override { fit(1); }
  bool controlsSelf() const override { return true; }

  void onEnable() override;
  void onDisable() override;

 private:
  void fit(int axis);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
