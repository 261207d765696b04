// Scroll views.
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"

namespace engine {

// Moves a content rectangle inside a viewport by drag, by inertia or by normalised position, and
// registers the viewport as a clip while enabled. Edge tests compare both rectangles in the
// viewport's space, and the movement is written to the content's anchored position. A drag records
// its start, each drag event places the content relative to that start and updates the speed, and
// the late update glides on with that speed once the drag ends.
RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return RectTransform::of(object());
}

void ScrollRect::setViewport(RectTransform* viewport) {
  // The old clip is released before the viewport changes; a disabled view leaves attaching to
  // onEnable.
  detachClip();
  viewport_ = viewport;
  if (isActiveAndEnabled()) attachClip();
  RectTransform::markGeometryChanged();  // the clipped rectangle is another one now
}

void ScrollRect::attachClip() {
  if (RectTransform* v = viewport()) {
    v->attachClip(this);
    // Remembers which rectangle was registered, so detaching reaches that one even if viewport()
    // has since come to return another.
    clipped_ = v;
  }
  if (RectTransform* own = RectTransform::ensure(object())) own->attachScrollRect(this);
}

void ScrollRect::detachClip() {
  if (RectTransform* v = clipped_.get()) v->detachClip(this);
  clipped_.reset();
  if (RectTransform* own = RectTransform::of(object())) own->detachScrollRect(this);
}

void ScrollRect::onEnable() {
  attachClip();
  RectTransform::markGeometryChanged();
}

void ScrollRect::onDisable() {
  detachClip();
  // A drag cut short by disabling must not resume, nor its speed carry on, when the view is
  // enabled again.
  dragging_ = false;
  velocity_ = {};
  RectTransform::markGeometryChanged();
}

Rect ScrollRect::viewBounds() const {
  RectTransform* v = viewport();
  return v ? v->rect() : Rect{};
}

// The box around the content's four corners, measured in viewport space, so scale or rotation
// between the two is accounted for. Empty when either rectangle is missing.
Rect ScrollRect::contentBounds() const {
  RectTransform* v = viewport();
  RectTransform* c = content_.get();
  if (!v || !c) return {};
  auto corners = c->worldCorners();
  const Transform& vt = v->transform();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& w : corners) {
    Vec3 l = vt.inverseTransformPoint(w);
    x0 = std::min(x0, l.x), y0 = std::min(y0, l.y), x1 = std::max(x1, l.x), y1 = std::max(y1, l.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

float ScrollRect::normalized(int axis) const {
  Rect cb = contentBounds(), vb = viewBounds();
  float cMin = axis == 0 ? cb.x : cb.y, cSize = axis == 0 ? cb.width : cb.height;
  float vMin = axis == 0 ? vb.x : vb.y, vSize = axis == 0 ? vb.width : vb.height;
  // Content that fits has no scroll range, and dividing by it would give a zero or negative
  // divisor. The answer is then 1 if the content begins before the view's lower edge, else 0.
  if (cSize <= vSize + 1e-4f) return vMin > cMin + 1e-4f ? 1.f : 0.f;
  // Example: content from -50, size 300, in a view from 0, size 100, gives 50 / 200 = 0.25.
  return (vMin - cMin) / (cSize - vSize);
}

void ScrollRect::setNormalized(int axis, float value) {
  if (!content_.get()) return;
  Rect cb = contentBounds(), vb = viewBounds();
  float cMin = axis == 0 ? cb.x : cb.y, cSize = axis == 0 ? cb.width : cb.height;
  float vMin = axis == 0 ? vb.x : vb.y, vSize = axis == 0 ? vb.width : vb.height;
  float hidden = cSize - vSize;
  // In the same example a value of 1 wants the content to start at 0 - 200 = -200, a move of -150.
  // The value is not clamped, so one outside 0..1 moves the content past its edges.
  float wantedMin = vMin - value * hidden;
  float delta = wantedMin - cMin;
  if (std::fabs(delta) < 1e-4f) return;
  moveContent(axis == 0 ? Vec2{delta, 0} : Vec2{0, delta});
}

float ScrollRect::horizontalNormalizedPosition() const { return normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return normalized(1); }
void ScrollRect::setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
void ScrollRect::setVerticalNormalizedPosition(float value) { setNormalized(1, value); }
// The axes are applied in turn, each measuring anew, so listeners can be called twice, the first
// time with only x updated.
void ScrollRect::setNormalizedPosition(Vec2 value) {
  setNormalized(0, value.x);
  setNormalized(1, value.y);
}

void ScrollRect::moveContent(Vec2 viewDelta) {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return;
  // The delta is in the viewport's space; the content moves in its parent's.
  Vec3 w0 = v->transform().transformPoint({0, 0, 0});
  // Converting two points and subtracting leaves a pure displacement: the translation of either
  // space cancels out.
  Vec3 w1 = v->transform().transformPoint({viewDelta.x, viewDelta.y, 0});
  Vec3 p0 = w0, p1 = w1;
  if (Transform* parent = c->transform().parent()) {
    p0 = parent->inverseTransformPoint(w0);
    p1 = parent->inverseTransformPoint(w1);
  }
  c->setAnchoredPosition(c->anchoredPosition() + Vec2{p1.x - p0.x, p1.y - p0.y});
  onValueChanged_.invoke(normalizedPosition());
}

// Returns the correction to add to `delta`, judged as if the move had been made. Example: view
// 0..100, content -190..110, delta -30: the far edge would land at 80, so the offset is 20 and the
// net move -10.
Vec2 ScrollRect::clampOffset(Vec2 delta) const {
  Rect cb = contentBounds(), vb = viewBounds();
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    float cMin = (axis == 0 ? cb.x : cb.y) + (axis == 0 ? delta.x : delta.y);
    float cSize = axis == 0 ? cb.width : cb.height;
    float vMin = axis == 0 ? vb.x : vb.y, vSize = axis == 0 ? vb.width : vb.height;
    float cMax = cMin + cSize, vMax = vMin + vSize;
    float o = 0;
    if (cSize <= vSize) {
      // Smaller content stays at the start edge: left, or top.
      o = axis == 0 ? vMin - cMin : vMax - cMax;
    } else if (cMin > vMin) {
      o = vMin - cMin;
    } else if (cMax < vMax) {
      o = vMax - cMax;
    }
    (axis == 0 ? offset.x : offset.y) = o;
  }
  return offset;
}

void ScrollRect::onBeginDrag(PointerEventData& event) {
  RectTransform* v = viewport();
  RectTransform* c = content_.get();
  if (!v || !c) return;
  Vec2 local;
  // From where the finger came down, so the content follows it exactly, threshold included.
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(
          *v, event.pressPosition, RectTransformUtility::eventCameraFor(*v), local))
    return;
  dragging_ = true;
  velocity_ = {};
  // Drag events are measured from these fixed starting values rather than step by step, so errors
  // do not build up.
  pointerStart_ = local;
  contentStart_ = c->anchoredPosition();
  lastContent_ = contentStart_;
}

void ScrollRect::onDrag(PointerEventData& event) {
  RectTransform* v = viewport();
  RectTransform* c = content_.get();
  // A begin that found no rectangle or missed the plane leaves dragging_ false, and the drag
  // events after it are ignored.
  if (!dragging_ || !v || !c) return;
  Vec2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(
          *v, event.position, RectTransformUtility::eventCameraFor(*v), local))
    return;
  Vec2 pointerDelta = local - pointerStart_;
  Vec2 target = contentStart_ + Vec2{horizontal_ ? pointerDelta.x : 0, vertical_ ? pointerDelta.y : 0};
  Vec2 now = c->anchoredPosition();
  // Move by the remaining difference, so the clamp below sees where the content would be.
  Vec2 delta = target - now;
  if (movement_ == MovementType::Clamped) {
    Vec2 offset = clampOffset(delta);
    delta = delta + offset;
  }
  c->setAnchoredPosition(now + delta);
  double dt = Time::unscaledDeltaTime();
  if (dt > 0) {
    Vec2 moved = c->anchoredPosition() - lastContent_;
    Vec2 v = moved / float(dt);
    // Half old, half new speed smooths uneven frames: from rest, a steady 500 units per second
    // reads 250, then 375.
    velocity_ = velocity_ * 0.5f + v * 0.5f;
  }
  lastContent_ = c->anchoredPosition();
  onValueChanged_.invoke(normalizedPosition());
}

// The velocity is kept, and the late update takes over from it.
void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onLateUpdate() {
  RectTransform* c = content_.get();
  if (!c || dragging_) return;
  if (!inertia_) {
    velocity_ = {};
    return;
  }
  // Exponential decay never reaches zero, so a glide below one unit per second is ended here.
  if (velocity_.length() < 1) {
    velocity_ = {};
    return;
  }
  float dt = float(Time::unscaledDeltaTime());
  if (dt <= 0) return;
  Vec2 delta = velocity_ * dt;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  if (movement_ == MovementType::Clamped) {
    Vec2 offset = clampOffset(delta);
    // Any correction on an axis means it ran into an edge, so its speed is dropped while the other
    // axis glides on.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
    delta = delta + offset;
  }
  // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is 135
  // after one second, however many frames that took.
  velocity_ = velocity_ * std::pow(deceleration_, dt);
  if (delta.x != 0 || delta.y != 0) {
    c->setAnchoredPosition(c->anchoredPosition() + delta);
    onValueChanged_.invoke(normalizedPosition());
  }
}

}  // namespace engine
