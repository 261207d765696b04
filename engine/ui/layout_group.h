// The base of layout groups: places the active child rectangles of its element inside its padding,
// aligned by `childAlignment`, and reports the size they need to its own layout parent.
//
// A child's rectangle is set from the top-left corner of the group (anchors and pivot point as the
// layout needs); children keep their own size unless the group controls it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding() const { return padding_; }
  void setPadding(RectOffset padding);
  TextAnchor childAlignment() const { return alignment_; }
  void setChildAlignment(TextAnchor anchor);

  float minWidth() const override { return total_[0][0]; }
  float preferredWidth() const override { return total_[0][1]; }
  float flexibleWidth() const override { return total_[0][2]; }
  float minHeight() const override { return total_[1][0]; }
  float preferredHeight() const override { return total_[1][1]; }
  float flexibleHeight() const override { return total_[1][2]; }
  uint64_t layoutSignature() const override;

  void calculateLayoutInputHorizontal() override;

  void onEnable() override;
  void onDisable() override;

  // The rectangles this group lays out (active, not being destroyed), in child order.
  const std::vector<RectTransform*>& rectChildren() const { return children_; }

 protected:
  RectTransform& rect() const { return *RectTransform::ensure(object()); }
  void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float totalMin(int axis) const { return total_[axis][0]; }
  float totalPreferred(int axis) const { return total_[axis][1]; }
  float totalFlexible(int axis) const { return total_[axis][2]; }
  // 0, 0.5 or 1 along the axis (for the vertical axis 0 is the top).
  float alignmentOnAxis(int axis) const;
  // Where content of the given size starts, padding and alignment applied.
  float startOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child along one axis from the group's left (x) or top (y) edge.
  void setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
  void setChildAlongAxis(RectTransform& child, int axis, float pos) const;
  void changed();
  // Whether the group sets its children's size along the axis (for the signature).
  virtual bool controlsChildSize(int) const { return false; }

 private:
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> children_;
  float total_[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

}  // namespace engine
