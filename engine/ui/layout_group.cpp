// The shared part of layout groups.
#include "engine/ui/layout_group.h"

#include <cstring>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

void LayoutGroup::setPadding(RectOffset padding) {
  padding_ = padding;
  changed();
}

void LayoutGroup::setChildAlignment(TextAnchor anchor) {
  alignment_ = anchor;
  changed();
}

void LayoutGroup::changed() {
  if (isActiveAndEnabled()) LayoutRebuilder::markLayoutForRebuild(rect());
}

void LayoutGroup::onEnable() {
  RectTransform& r = rect();
  r.attachLayoutElement(this);
  r.attachLayoutController(this, 1);
  object().world().app().service<CanvasManager>().registerLayoutController(this, &r);
}

void LayoutGroup::onDisable() {
  if (RectTransform* r = RectTransform::of(object())) {
    r->detachLayoutElement(this);
    r->detachLayoutController(this, 1);
  }
  if (CanvasManager* m = object().world().app().findService<CanvasManager>())
    m->unregisterLayoutController(this);
}

void LayoutGroup::calculateLayoutInputHorizontal() {
  children_.clear();
  SceneObject& o = object();
  for (size_t i = 0; i < o.childCount(); ++i) {
    SceneObject* child = o.child(i);
    if (!child->activeInHierarchy() || child->isDestroying()) continue;
    if (RectTransform* r = RectTransform::of(*child)) children_.push_back(r);
  }
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_[axis][0] = min;
  total_[axis][1] = preferred;
  total_[axis][2] = flexible;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
  int a = int(alignment_);
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  Vec2 size = rect().size();
  float available = axis == 0 ? size.x : size.y;
  float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
  Vec2 topLeft{0, 1};
  if (!(child.anchorMin() == topLeft) || !(child.anchorMax() == topLeft)) child.setAnchors(topLeft, topLeft);
  Vec2 sd = child.sizeDelta();
  (axis == 0 ? sd.x : sd.y) = size;
  child.setSizeDelta(sd);
  Vec2 ap = child.anchoredPosition();
  Vec2 pivot = child.pivot();
  if (axis == 0)
    ap.x = pos + size * pivot.x;
  else
    ap.y = -pos - size * (1 - pivot.y);
  child.setAnchoredPosition(ap);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) const {
  Vec2 topLeft{0, 1};
  if (!(child.anchorMin() == topLeft) || !(child.anchorMax() == topLeft)) child.setAnchors(topLeft, topLeft);
  Vec2 size = child.size();
  Vec2 ap = child.anchoredPosition();
  Vec2 pivot = child.pivot();
  if (axis == 0)
    ap.x = pos + size.x * pivot.x;
  else
    ap.y = -pos - size.y * (1 - pivot.y);
  child.setAnchoredPosition(ap);
}

uint64_t LayoutGroup::layoutSignature() const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  auto mixFloat = [&mix](float f) {
    uint32_t bits;
    static_assert(sizeof bits == sizeof f);
    std::memcpy(&bits, &f, sizeof bits);
    mix(bits);
  };
  const SceneObject& o = object();
  Vec2 own = RectTransform::of(o) ? RectTransform::of(o)->size() : Vec2{};
  mixFloat(own.x);
  mixFloat(own.y);
  for (size_t i = 0; i < o.childCount(); ++i) {
    const SceneObject* child = o.child(i);
    mix(reinterpret_cast<uintptr_t>(child));
    mix(child->activeInHierarchy() && !child->isDestroying() ? 1 : 2);
    if (RectTransform* r = RectTransform::of(*child)) {
      Vec2 s = r->size();
      if (!controlsChildSize(0)) mixFloat(s.x);
      if (!controlsChildSize(1)) mixFloat(s.y);
      Vec2 p = r->pivot();
      mixFloat(p.x);
      mixFloat(p.y);
    }
  }
  return h;
}

}  // namespace engine
