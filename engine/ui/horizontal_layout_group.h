// Children in a row, left to right.
#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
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
};

}  // namespace engine
