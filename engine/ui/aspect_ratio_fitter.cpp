// Aspect-ratio fitting.
#include "engine/ui/aspect_ratio_fitter.h"

#include <algorithm>
#include <cstring>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Keeps a rectangle's width and height in a fixed ratio, driven by one of its own sides or by its
// parent's size. Changing a setting applies it at once if the component is active; enabling it
// also attaches it as a layout controller of its rectangle and registers it with the canvas
// manager. Mode None changes nothing and leaves the last size in place.
void AspectRatioFitter::setAspectMode(AspectMode mode) {
  mode_ = mode;
  changed();
}

void AspectRatioFitter::setAspectRatio(float ratio) {
  // The lower bound keeps the divisions by ratio_ away from zero and negative values.
  ratio_ = std::max(0.001f, ratio);
  changed();
}

void AspectRatioFitter::changed() {
  // Applied at once, like the other engines do, and again whenever the layout around it runs.
  if (isActiveAndEnabled()) updateRect();
}

void AspectRatioFitter::updateRect() {
  if (!isActiveAndEnabled() || mode_ == AspectMode::None) return;
  RectTransform& r = *RectTransform::ensure(object());
  Vec2 size = r.size();
  switch (mode_) {
    case AspectMode::WidthControlsHeight:
      r.setSizeWithCurrentAnchors(Axis::Vertical, size.x / ratio_);
      break;
    case AspectMode::HeightControlsWidth:
      r.setSizeWithCurrentAnchors(Axis::Horizontal, size.y * ratio_);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      RectTransform* parent = r.parentRect();
      Vec2 ps = parent ? parent->size() : Vec2{};
      Vec2 wanted{ps.y * ratio_, ps.y};
      bool widthTooBig = wanted.x > ps.x;
      // For a 200 by 100 parent and ratio 1, wanted starts as 100 by 100. Fitting keeps it;
      // enveloping switches to 200 by 200, which covers the parent.
      if ((mode_ == AspectMode::FitInParent) == widthTooBig) wanted = {ps.x, ps.x / ratio_};
      r.setAnchors({0, 0}, {1, 1});
      r.setAnchoredPosition({0, 0});
      // With anchors stretched over the parent, the size delta is the difference from the parent's
      // size: -100 by 0 in the fitting case.
      r.setSizeDelta(wanted - ps);
      break;
    }
    case AspectMode::None:
      break;
  }
}

uint64_t AspectRatioFitter::layoutSignature() const {
  const RectTransform* r = RectTransform::of(object());
  if (!r) return 0;
  Vec2 own = r->size();
  RectTransform* parent = r->parentRect();
  Vec2 ps = parent ? parent->size() : Vec2{};
  float values[4] = {own.x, own.y, ps.x, ps.y};
  uint64_t h = 1469598103934665603ull;
  // Hashes the exact bits of both sizes, so even a tiny change gives new input; mode and ratio are
  // left out because their setters apply them directly.
  for (float f : values) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  }
  return h;
}

void AspectRatioFitter::onEnable() {
  RectTransform& r = *RectTransform::ensure(object());
  r.attachLayoutController(this, 0);
  object().world().app().service<CanvasManager>().registerLayoutController(this, &r);
  updateRect();
}

void AspectRatioFitter::onDisable() {
  // Uses of, not ensure, and tests the result, so disabling does not add a rectangle.
  if (RectTransform* r = RectTransform::of(object())) r->detachLayoutController(this, 0);
  if (CanvasManager* m = object().world().app().findService<CanvasManager>())
    m->unregisterLayoutController(this);
}

}  // namespace engine
