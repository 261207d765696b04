// Content-size fitting.
#include "engine/ui/content_size_fitter.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Stores the mode first, then marks the rectangle for a layout rebuild, where fit(0) reads it. On
// a disabled fitter the mode is only stored.
void ContentSizeFitter::setHorizontalFit(FitMode mode) {
  fit_[0] = mode;
  if (isActiveAndEnabled()) LayoutRebuilder::markLayoutForRebuild(*RectTransform::ensure(object()));
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
  fit_[1] = mode;
  if (isActiveAndEnabled()) LayoutRebuilder::markLayoutForRebuild(*RectTransform::ensure(object()));
}

void ContentSizeFitter::rebuildNow() {
  LayoutRebuilder::forceRebuildLayoutImmediate(*RectTransform::ensure(object()));
}

// Axis 0 is the width and 1 the height. An Unconstrained axis returns before the rectangle is
// touched, so a size set elsewhere stays.
void ContentSizeFitter::fit(int axis) {
  if (fit_[axis] == FitMode::Unconstrained) return;
  RectTransform& r = *RectTransform::ensure(object());
  Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  float size =
      fit_[axis] == FitMode::MinSize ? LayoutUtility::minSize(r, a) : LayoutUtility::preferredSize(r, a);
  r.setSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::onEnable() {
  RectTransform& r = *RectTransform::ensure(object());
  r.attachLayoutController(this, 2);
  object().world().app().service<CanvasManager>().registerLayoutController(this, &r);
}

void ContentSizeFitter::onDisable() {
  // Both lookups may return null here, so each is checked and nothing is added to an object on its
  // way out. The 2 repeats the value that onEnable attached with.
  if (RectTransform* r = RectTransform::of(object())) r->detachLayoutController(this, 2);
  if (CanvasManager* m = object().world().app().findService<CanvasManager>())
    m->unregisterLayoutController(this);
}

}  // namespace engine
