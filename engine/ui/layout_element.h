// The two sides of automatic layout: elements that report sizes, and controllers that set sizes.
//
// A rebuild runs four passes over a tree: horizontal inputs (children before parents), horizontal
// sizes (parents before children), then the same two for the vertical axis, so a vertical size may
// depend on a width that was just set (wrapped text, grids).
#pragma once

#include <cstdint>

namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void calculateLayoutInputHorizontal() {}
  virtual void calculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return 0; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void setLayoutHorizontal() = 0;
  virtual void setLayoutVertical() = 0;
  // Fitters size their own element and run before a layout group on the same object.
  virtual bool controlsSelf() const { return false; }
  // A cheap summary of what this controller's result depends on beyond explicit changes (children,
  // their active flags and sizes, the parent's size); a change between frames schedules a rebuild.
  virtual uint64_t layoutSignature() const { return 0; }
};

}  // namespace engine
