// Running the layout passes over a UI tree, and reading the sizes its elements ask for.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

class LayoutRebuilder {
 public:
  // Lays out the tree under `root` now: horizontal inputs and sizes, then vertical ones.
  static void forceRebuildLayoutImmediate(RectTransform& root);
  // Schedules the layout around `rect` for the next canvas update.
  static void markLayoutForRebuild(RectTransform& rect);
  // The top of the chain of layout groups above `rect` (rect itself when its parent has none).
  static RectTransform& layoutRoot(RectTransform& rect);
};

class LayoutUtility {
 public:
  // The largest value the element's enabled layout elements report (0 without any).
  static float minSize(const RectTransform& rect, Axis axis);
  // At least the minimum size.
  static float preferredSize(const RectTransform& rect, Axis axis);
  static float flexibleSize(const RectTransform& rect, Axis axis);
};

}  // namespace engine
