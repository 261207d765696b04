// A slider: a value between a minimum and a maximum (0..1 by default), shown by a fill rectangle and
// a handle, set by pressing or dragging along it while interactable.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool value);
  float value() const { return value_; }
  // Clamped to the range (and rounded with whole numbers); runs the handlers when it changes.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float value);
  SliderDirection direction() const { return direction_; }
  void setDirection(SliderDirection d);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  // The rectangle stretched from the start to the value, and the one placed at the value.
  RectTransform* fillRect() const { return fill_.get(); }
  void setFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* rect);

  void onPointerDown(PointerEventData& event) override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEnable() override { updateVisuals(); }

 private:
  void set(float value, bool notify);
  void updateVisuals();
  void updateFromPointer(const PointerEventData& event);
  bool horizontal() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  }
  bool reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  }

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fill_, handle_;
  UiEvent<float> onValueChanged_{"slider value handler"};
};

}  // namespace engine
