// A scroll view: a content rectangle moved inside a viewport rectangle by dragging, with normalised
// positions (0 = left or bottom edge of the content in view, 1 = right or top edge) that can be read
// and set, and content clipped to the viewport for drawing and pointer hits.
//
// Normalised positions are reported as they are; they leave 0..1 only when the content is moved past
// its edges, which dragging does not do (it stops at the edges unless the movement is unrestricted).
// After a drag the content glides on for a while (inertia) on unscaled time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* content) { content_ = content; }
  // The viewport; the scroll view's own rectangle when none is set.
  RectTransform* viewport() const;
  void setViewport(RectTransform* viewport);
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void setVertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movement_; }
  void setMovementType(MovementType type) { movement_ = type; }
  bool inertia() const { return inertia_; }
  void setInertia(bool value) { inertia_ = value; }
  // The share of speed kept after one second.
  float decelerationRate() const { return deceleration_; }
  void setDecelerationRate(float rate) { deceleration_ = clamp01(rate); }
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }

  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float value);
  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void setNormalizedPosition(Vec2 value);
  UiEvent<Vec2>& onValueChanged() { return onValueChanged_; }

  // The content's and the viewport's rectangles in the viewport's own space.
  Rect contentBounds() const;
  Rect viewBounds() const;

  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;

 private:
  float normalized(int axis) const;
  void setNormalized(int axis, float value);
  // How far the content must move to bring its edges back inside the view.
  Vec2 clampOffset(Vec2 delta) const;
  void moveContent(Vec2 viewDelta);
  void attachClip();
  void detachClip();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Ref<RectTransform> clipped_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Clamped;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;  // viewport space
  Vec2 contentStart_;  // content's anchored position when the drag began
  Vec2 lastContent_;   // content position at the previous drag frame, for the speed
  UiEvent<Vec2> onValueChanged_{"scroll view handler"};
};

}  // namespace engine
