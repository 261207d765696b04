// The base of everything the UI draws (images, raw images, text): a colour, whether it takes pointer
// hits, and its place in the layout as an element that reports a preferred size.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/layout_element.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public ILayoutElement {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  // Pointer hits land on a graphic only when this is on (the default, even for a transparent one).
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool value);

  // The element's rectangle (added to the object when missing).
  RectTransform& rectTransform() const;
  // The canvas this graphic is drawn on, or null.
  Canvas* canvas() const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  // The preferred size changed: the layout around this element is rebuilt at the next update.
  void setLayoutDirty();

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  mutable Ref<RectTransform> rect_;
};

}  // namespace engine
