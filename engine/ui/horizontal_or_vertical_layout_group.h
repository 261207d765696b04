// Children in a row or a column, `spacing` apart; a group can set their sizes (from their minimum,
// preferred and flexible sizes) and spread them over spare room.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float spacing);
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void setChildControlWidth(bool value);
  void setChildControlHeight(bool value);
  bool childForceExpandWidth() const { return expand_[0]; }
  bool childForceExpandHeight() const { return expand_[1]; }
  void setChildForceExpandWidth(bool value);
  void setChildForceExpandHeight(bool value);

  void calculateLayoutInputHorizontal() override {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0);
  }
  void calculateLayoutInputVertical() override { calcAlongAxis(1); }
  // Each pass measures the children first, so it can also be run on its own, outside a rebuild.
  void setLayoutHorizontal() override {
    calculateLayoutInputHorizontal();
    setChildrenAlongAxis(0);
  }
  void setLayoutVertical() override {
    calcAlongAxis(1);
    setChildrenAlongAxis(1);
  }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void calcAlongAxis(int axis);
  void setChildrenAlongAxis(int axis);
  bool controlsChildSize(int axis) const override { return control_[axis]; }

 private:
  void childSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {false, false};
  bool expand_[2] = {true, true};
};

}  // namespace engine
