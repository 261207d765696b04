// Children in a column, top to bottom.
#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  void calculateLayoutInputHorizontal() override {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0);
  }
  void calculateLayoutInputVertical() override { calcAlongAxis(1); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
  void setLayoutVertical() override { setChildrenAlongAxis(1); }
};

}  // namespace engine
