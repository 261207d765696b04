// Graphics: registration with their rectangle and the UI.
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::setRaycastTarget(bool value) {
  // Setting the same value again returns early and does not mark the geometry dirty.
  if (raycastTarget_ == value) return;
  raycastTarget_ = value;
  CanvasManager::markGeometryDirty();
}

RectTransform& Graphic::rectTransform() const {
  // The cached rectangle is dropped when it is gone or being destroyed, and a fresh one is then
  // looked up or added.
  if (RectTransform* r = rect_.get(); r && !r->isDestroying()) return *r;
  RectTransform* r = RectTransform::ensure(object());
  rect_ = r;
  return *r;
}

Canvas* Graphic::canvas() const { return rectTransform().canvas(); }

void Graphic::onCreate() { rectTransform(); }

void Graphic::onEnable() {
  RectTransform& r = rectTransform();
  r.attachGraphic(this);
  r.attachLayoutElement(this);
  CanvasManager::markGeometryDirty();
  setLayoutDirty();
}

void Graphic::onDisable() {
  // Reads the cached handle directly, because rectTransform() could add a new rectangle during
  // teardown.
  if (RectTransform* r = rect_.get()) {
    r->detachGraphic(this);
    r->detachLayoutElement(this);
    // The parent is marked, since it is the one that must close the gap.
    if (RectTransform* p = r->parentRect()) LayoutRebuilder::markLayoutForRebuild(*p);
  }
  CanvasManager::markGeometryDirty();
}

void Graphic::setLayoutDirty() {
  // Changes made while disabled mark nothing; onEnable marks the layout later.
  if (!isActiveAndEnabled()) return;
  LayoutRebuilder::markLayoutForRebuild(rectTransform());
}

}  // namespace engine
