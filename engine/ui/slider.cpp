// Sliders.
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"

namespace engine {

void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
  // set() returns early when the value still fits the new range, yet its place in the range has
  // moved. With value 5 in 0..10, raising the minimum to 4 takes the normalized value from 0.5 to
  // 1/6.
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setWholeNumbers(bool value) {
  wholeNumbers_ = value;
  set(value_, true);
}

void Slider::setDirection(SliderDirection d) {
  direction_ = d;
  updateVisuals();
}

void Slider::setValue(float value) { set(value, true); }
void Slider::setValueWithoutNotify(float value) { set(value, false); }

void Slider::set(float value, bool notify) {
  // The bounds may be given in reverse order; std::clamp needs the lower one first.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  // Ends the call before any redraw or handler, so a handler that sets the same value again does
  // not loop.
  if (v == value_) return;
  value_ = v;
  updateVisuals();
  // Comes last, so handlers read the new value and find the rectangles already moved.
  if (notify) onValueChanged_.invoke(v);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: 7 between 10 and 0 gives -3 / -10 =
  // 0.3.
  if (max_ == min_) return 0;
  return clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float value) { setValue(lerp(min_, max_, clamp01(value))); }

void Slider::setFillRect(RectTransform* rect) {
  fill_ = rect;
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
  handle_ = rect;
  updateVisuals();
}

void Slider::updateVisuals() {
  float n = normalizedValue();
  int axis = horizontal() ? 0 : 1;
  // Only the anchors along the slider's axis change; the other axis keeps its own. At n = 0.25 the
  // fill spans 0 to 0.25, or 0.75 to 1 when reversed.
  if (RectTransform* fill = fill_.get()) {
    Vec2 amin = fill->anchorMin(), amax = fill->anchorMax();
    float* lo = axis == 0 ? &amin.x : &amin.y;
    float* hi = axis == 0 ? &amax.x : &amax.y;
    if (reversed()) {
      *lo = 1 - n;
      *hi = 1;
    } else {
      *lo = 0;
      *hi = n;
    }
    fill->setAnchors(amin, amax);
  }
  if (RectTransform* handle = handle_.get()) {
    Vec2 amin = handle->anchorMin(), amax = handle->anchorMax();
    float at = reversed() ? 1 - n : n;
    if (axis == 0)
      amin.x = amax.x = at;
    else
      amin.y = amax.y = at;
    handle->setAnchors(amin, amax);
  }
}

void Slider::updateFromPointer(const PointerEventData& event) {
  RectTransform* area = nullptr;
  // Anchors are fractions of the parent rectangle, so the pointer is measured in the same parent:
  // the handle's, else the fill's, else the slider's own rectangle.
  if (RectTransform* h = handle_.get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fill_.get()) area = f->parentRect();
  if (!area) area = RectTransform::of(object());
  if (!area) return;
  Vec2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(
          *area, event.position, RectTransformUtility::eventCameraFor(*area), local))
    return;
  Rect r = area->rect();
  // With r.x = -100, a width of 200 and local.x = 50, n is 0.75. A pointer past either end is
  // clamped later, in setNormalizedValue.
  float n = horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  // Undoes the mirroring of updateVisuals, so the handle lands under the pointer.
  if (reversed()) n = 1 - n;
  setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& event) {
  Selectable::onPointerDown(event);
  if (isInteractable()) updateFromPointer(event);
}

void Slider::onBeginDrag(PointerEventData&) {}

void Slider::onDrag(PointerEventData& event) {
  // Checked on each move, so a slider switched off during a drag stops following.
  if (isInteractable()) updateFromPointer(event);
}

}  // namespace engine
