// UI rectangles and how they drive the Transform.
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"

namespace engine {

RectTransform* RectTransform::of(const SceneObject& object) {
  for (auto& c : object.components()) {
    Component* raw = c.get();
    if (typeid(*raw) == typeid(RectTransform) && !raw->isDestroying())
      return static_cast<RectTransform*>(raw);
  }
  return nullptr;
}

RectTransform* RectTransform::ensure(SceneObject& object) {
  if (RectTransform* r = of(object)) return r;
  return object.addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  SceneObject* p = object().parent();
  return p ? of(*p) : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (const SceneObject* o = &object(); o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) return c;
  return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (const SceneObject* o = &object(); o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) found = c;
  return found;
}

void RectTransform::recomputeSize() const {
  RectTransform* parent = parentRect();
  Vec2 ps = parent ? parent->size() : Vec2{};
  size_ = {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
           ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 RectTransform::anchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {};
  Rect pr = parent->rect();
  float ax = lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
  float ay = lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::sync() const {
  const SceneObject* parent = object().parent();
  bool reparented = !synced_ || parent != syncedParent_;
  if (reparented) {
    syncedParent_ = parent;
    Vec2 before = size_;
    recomputeSize();
    if (synced_ && !(before == size_)) const_cast<RectTransform*>(this)->refreshChildren();
  }
  Vec3 lp = transform().localPosition();
  if (!synced_ || !(lp == written_)) {
    Vec2 ref = anchorReference();
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    written_ = lp;
    synced_ = true;
  } else if (reparented) {
    // Re-parented without keeping the world place: the anchored position stays, the point moves.
    const_cast<RectTransform*>(this)->applyPosition();
  }
}

void RectTransform::refresh() { sync(); }

void RectTransform::applyPosition() {
  Vec3 lp = transform().localPosition();
  Vec2 ref = anchorReference();
  Vec3 target{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
  if (!(target == lp)) transform().setLocalPosition(target);
  written_ = target;
  synced_ = true;
  ++geometryVersion_;
}

void RectTransform::refreshChildren() {
  SceneObject& o = object();
  for (size_t i = 0; i < o.childCount(); ++i)
    if (RectTransform* child = of(*o.child(i))) child->parentResized();
}

void RectTransform::parentResized() {
  // A move written to the Transform before the parent changed is taken over first.
  Vec3 lp = transform().localPosition();
  if (!synced_ || !(lp == written_) || object().parent() != syncedParent_) {
    sync();
  }
  Vec2 before = size_;
  recomputeSize();
  applyPosition();
  if (!(before == size_)) refreshChildren();
  // Children also hang off this element's pivot-relative rectangle only through its size, so an
  // unchanged size leaves them where they are.
}

Vec2 RectTransform::anchoredPosition() const {
  sync();
  return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  sync();
  anchoredPosition_ = position;
  applyPosition();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Vec2 before = size_;
  recomputeSize();
  applyPosition();
  if (!(before == size_)) refreshChildren();
}

void RectTransform::setPivot(Vec2 pivot) {
  sync();
  pivot_ = pivot;
  applyPosition();
  refreshChildren();
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
  sync();
  if (sizeDelta == sizeDelta_) return;
  sizeDelta_ = sizeDelta;
  Vec2 before = size_;
  recomputeSize();
  applyPosition();
  if (!(before == size_)) refreshChildren();
}

Vec2 RectTransform::offsetMin() const {
  sync();
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  sync();
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
          anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMin(Vec2 value) {
  Vec2 offset = value - offsetMin();
  Vec2 sd = sizeDelta_ - offset;
  Vec2 ap = anchoredPosition_ + Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
  setSizeDelta(sd);
  setAnchoredPosition(ap);
}

void RectTransform::setOffsetMax(Vec2 value) {
  Vec2 offset = value - offsetMax();
  Vec2 sd = sizeDelta_ + offset;
  Vec2 ap = anchoredPosition_ + Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
  setSizeDelta(sd);
  setAnchoredPosition(ap);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  sync();
  RectTransform* parent = parentRect();
  Vec2 ps = parent ? parent->size() : Vec2{};
  Vec2 sd = sizeDelta_;
  if (axis == Axis::Horizontal)
    sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else
    sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  setSizeDelta(sd);
}

Vec2 RectTransform::size() const {
  sync();
  return size_;
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> RectTransform::localCorners() const {
  Rect r = rect();
  return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0}, Vec3{r.xMax(), r.y, 0}};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  auto c = localCorners();
  const Transform& t = transform();
  for (auto& p : c) p = t.transformPoint(p);
  return c;
}

Vec3 RectTransform::localPosition() const { return transform().localPosition(); }

void RectTransform::setLocalPosition(Vec3 position) {
  transform().setLocalPosition(position);
  ++geometryVersion_;
}

Vec3 RectTransform::localScale() const { return transform().localScale(); }

void RectTransform::setLocalScale(Vec3 scale) {
  transform().setLocalScale(scale);
  ++geometryVersion_;
}

void RectTransform::attachLayoutElement(ILayoutElement* e) {
  if (std::find(layoutElements_.begin(), layoutElements_.end(), e) == layoutElements_.end())
    layoutElements_.push_back(e);
}

void RectTransform::detachLayoutElement(ILayoutElement* e) { std::erase(layoutElements_, e); }

void RectTransform::attachLayoutController(ILayoutController* c, int kind) {
  if (std::find(layoutControllers_.begin(), layoutControllers_.end(), c) != layoutControllers_.end()) return;
  // Self controllers (fitters) first, so a group on the same object lays out the fitted size.
  if (c->controlsSelf())
    layoutControllers_.insert(layoutControllers_.begin(), c);
  else
    layoutControllers_.push_back(c);
  if (kind == 1) ++layoutGroups_;
  if (kind == 2) ++fitters_;
}

void RectTransform::detachLayoutController(ILayoutController* c, int kind) {
  auto it = std::find(layoutControllers_.begin(), layoutControllers_.end(), c);
  if (it == layoutControllers_.end()) return;
  layoutControllers_.erase(it);
  if (kind == 1) --layoutGroups_;
  if (kind == 2) --fitters_;
}

void RectTransform::onDestroy() {
  graphic_ = nullptr;
  canvas_ = nullptr;
  group_ = nullptr;
  scroll_ = nullptr;
  clipOwner_ = nullptr;
  layoutElements_.clear();
  layoutControllers_.clear();
}

}  // namespace engine
