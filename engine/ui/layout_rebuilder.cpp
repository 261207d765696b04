// The four layout passes.
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/layout_element.h"

namespace engine {
namespace {

void gather(RectTransform& rect, std::vector<RectTransform*>& out) {
  if (!rect.layoutElements().empty() || !rect.layoutControllers().empty()) out.push_back(&rect);
  SceneObject& o = rect.object();
  for (size_t i = 0; i < o.childCount(); ++i) {
    SceneObject* child = o.child(i);
    if (!child->activeInHierarchy() || child->isDestroying()) continue;
    if (RectTransform* r = RectTransform::of(*child)) gather(*r, out);
  }
}

}  // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) {
  if (!root.object().activeInHierarchy()) return;
  // Pre-order: parents before children; read backwards it puts children before parents.
  std::vector<RectTransform*> nodes;
  gather(root, nodes);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    for (ILayoutElement* e : (*it)->layoutElements()) e->calculateLayoutInputHorizontal();
  for (RectTransform* r : nodes)
    for (size_t i = 0; i < r->layoutControllers().size(); ++i)
      r->layoutControllers()[i]->setLayoutHorizontal();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    for (ILayoutElement* e : (*it)->layoutElements()) e->calculateLayoutInputVertical();
  for (RectTransform* r : nodes)
    for (size_t i = 0; i < r->layoutControllers().size(); ++i) r->layoutControllers()[i]->setLayoutVertical();
}

void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
  if (CanvasManager* m = CanvasManager::find()) m->markLayoutDirty(&rect);
}

RectTransform& LayoutRebuilder::layoutRoot(RectTransform& rect) {
  RectTransform* r = &rect;
  while (RectTransform* p = r->parentRect()) {
    if (!p->hasLayoutGroup()) break;
    r = p;
  }
  return *r;
}

namespace {
template <class F>
float largest(const RectTransform& rect, F&& read) {
  float v = 0;
  for (ILayoutElement* e : rect.layoutElements()) v = std::max(v, read(*e));
  return v;
}
}  // namespace

float LayoutUtility::minSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? largest(rect, [](ILayoutElement& e) { return e.minWidth(); })
                                  : largest(rect, [](ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::preferredSize(const RectTransform& rect, Axis axis) {
  float pref = axis == Axis::Horizontal
                   ? largest(rect, [](ILayoutElement& e) { return e.preferredWidth(); })
                   : largest(rect, [](ILayoutElement& e) { return e.preferredHeight(); });
  return std::max(pref, minSize(rect, axis));
}

float LayoutUtility::flexibleSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? largest(rect, [](ILayoutElement& e) { return e.flexibleWidth(); })
                                  : largest(rect, [](ILayoutElement& e) { return e.flexibleHeight(); });
}

}  // namespace engine
