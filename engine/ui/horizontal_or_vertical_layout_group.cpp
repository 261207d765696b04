// Row and column layout.
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_rebuilder.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
  spacing_ = spacing;
  changed();
}
void HorizontalOrVerticalLayoutGroup::setChildControlWidth(bool value) {
  control_[0] = value;
  changed();
}
void HorizontalOrVerticalLayoutGroup::setChildControlHeight(bool value) {
  control_[1] = value;
  changed();
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth(bool value) {
  expand_[0] = value;
  changed();
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight(bool value) {
  expand_[1] = value;
  changed();
}

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// it never shrinks. Force-expand still raises its flexible share to at least 1, which widens its
// slot and not the child.
void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  if (!control_[axis]) {
    Vec2 s = child.size();
    min = axis == 0 ? s.x : s.y;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::minSize(child, a);
    preferred = LayoutUtility::preferredSize(child, a);
    flexible = LayoutUtility::flexibleSize(child, a);
  }
  if (expand_[axis]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis) {
  float pad = axis == 0 ? padding().horizontal() : padding().vertical();
  float totalMin = pad, totalPref = pad, totalFlex = 0;
  // True on the axis across the line of children, such as the height of a row. There the largest
  // child decides the size; along the line the sizes add up.
  bool alongOtherAxis = vertical_ != (axis == 1);
  const auto& kids = rectChildren();
  for (RectTransform* child : kids) {
    float min, pref, flex;
    childSizes(*child, axis, min, pref, flex);
    if (alongOtherAxis) {
      totalMin = std::max(min + pad, totalMin);
      totalPref = std::max(pref + pad, totalPref);
      totalFlex = std::max(flex, totalFlex);
    } else {
      totalMin += min + spacing_;
      totalPref += pref + spacing_;
      totalFlex += flex;
    }
  }
  if (!alongOtherAxis && !kids.empty()) {
    // The loop adds a spacing after every child, so the last one comes off: children of 50 and 70
    // with spacing 10 give 60 + 80 - 10 = 130.
    totalMin -= spacing_;
    totalPref -= spacing_;
  }
  // A child may prefer less than its minimum; the group's preferred size still never falls below
  // its minimum.
  totalPref = std::max(totalMin, totalPref);
  setLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

// Uses the totals that calcAlongAxis stored for the same axis, so that must have run first with
// the same children and settings.
void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis) {
  Vec2 rs = rect().size();
  float size = axis == 0 ? rs.x : rs.y;
  float alignment = alignmentOnAxis(axis);
  bool alongOtherAxis = vertical_ != (axis == 1);
  float pad = axis == 0 ? padding().horizontal() : padding().vertical();
  const auto& kids = rectChildren();
  if (alongOtherAxis) {
    float inner = size - pad;
    for (RectTransform* child : kids) {
      float min, pref, flex;
      childSizes(*child, axis, min, pref, flex);
      // With size 200 and padding 20, a child preferring 100 gets 100, or 180 when it is flexible.
      // A minimum of 250 wins over both and overflows the group.
      float required = std::clamp(inner, min, flex > 0 ? std::max(min, size) : std::max(min, pref));
      float start = startOffset(axis, required);
      if (control_[axis]) {
        setChildAlongAxis(*child, axis, start, required);
      } else {
        Vec2 cs = child->size();
        // The child keeps its size and is only moved within its slot: a slot of 180, a child of
        // 100 and alignment 0.5 give an offset of 40.
        float offsetInCell = (required - (axis == 0 ? cs.x : cs.y)) * alignment;
        setChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding().left : padding().top;
  float flexMultiplier = 0;
  float surplus = size - totalPreferred(axis);
  // Spare room either shifts the whole line, when no child is flexible, or is shared out: 60 spare
  // over a flexible total of 3 gives 20 per unit.
  if (surplus > 0) {
    if (totalFlexible(axis) == 0)
      pos = startOffset(axis, totalPreferred(axis) - pad);
    else if (totalFlexible(axis) > 0)
      flexMultiplier = surplus / totalFlexible(axis);
  }
  float minMaxLerp = 0;
  // The test avoids dividing by zero. With minimum 100, preferred 200 and size 150 the result is
  // 0.5, so each child sits halfway between its two sizes; below 100 children stay at their
  // minimum and overflow.
  if (totalMin(axis) != totalPreferred(axis))
    minMaxLerp = clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
  for (RectTransform* child : kids) {
    float min, pref, flex;
    childSizes(*child, axis, min, pref, flex);
    float childSize = lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
    if (control_[axis]) {
      setChildAlongAxis(*child, axis, pos, childSize);
    } else {
      Vec2 cs = child->size();
      float offsetInCell = (childSize - (axis == 0 ? cs.x : cs.y)) * alignment;
      setChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the slot, not the child's own size, so uncontrolled children keep the same
    // spacing between slots.
    pos += childSize + spacing_;
  }
}

}  // namespace engine
