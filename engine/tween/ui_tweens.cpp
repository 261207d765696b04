// UI tweens.
#include "engine/tween/ui_tweens.h"

#include "engine/tween/tween_factory.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine {

// Each getter and setter keeps a plain pointer: it runs only while its target is alive, which the
// service checks before every step.

TweenHandle tweenAnchoredPosition(RectTransform& rect, Vec2 end, double duration) {
  // A tween without a target counts as alive, so the setTarget call ending this chain is what
  // stops r from being used after the rectangle is destroyed.
  RectTransform* r = &rect;
  return tweenValue<Vec2>([r] { return r->anchoredPosition(); },
                          [r](const Vec2& v) { r->setAnchoredPosition(v); }, end, duration)
      .setTarget(rect);
}

TweenHandle tweenAnchoredPositionX(RectTransform& rect, float end, double duration) {
  RectTransform* r = &rect;
  return tweenValue<float>([r] { return r->anchoredPosition().x; },
                           [r](const float& x) {
                             // y is read again at each step, so other code can move it meanwhile:
                             // if y changes from 5 to 8 during the tween, the next write keeps 8.
                             r->setAnchoredPosition({x, r->anchoredPosition().y});
                           },
                           end, duration)
      .setTarget(rect);
}

TweenHandle tweenAnchoredPositionY(RectTransform& rect, float end, double duration) {
  RectTransform* r = &rect;
  return tweenValue<float>([r] { return r->anchoredPosition().y; },
                           [r](const float& y) {
                             // Only y is replaced, so an X tween with another duration or easing
                             // can run on the same rectangle.
                             r->setAnchoredPosition({r->anchoredPosition().x, y});
                           },
                           end, duration)
      .setTarget(rect);
}

TweenHandle tweenColor(Graphic& graphic, Color end, double duration) {
  Graphic* g = &graphic;
  // This writes alpha along with the other channels, so an alpha tween running on the same graphic
  // competes with it, and the one stepped later in the frame wins.
  return tweenValue<Color>([g] { return g->color(); }, [g](const Color& c) { g->setColor(c); }, end, duration)
      .setTarget(graphic);
}

TweenHandle tweenAlpha(Graphic& graphic, float end, double duration) {
  Graphic* g = &graphic;
  return tweenValue<float>([g] { return g->color().a; },
                           [g](const float& a) {
                             // Starting from the present colour keeps changes made to red, green
                             // and blue while the fade runs.
                             Color c = g->color();
                             c.a = a;
                             g->setColor(c);
                           },
                           end, duration)
      .setTarget(graphic);
}

TweenHandle tweenAlpha(CanvasGroup& group, float end, double duration) {
  CanvasGroup* g = &group;
  return tweenValue<float>([g] { return g->alpha(); }, [g](const float& a) { g->setAlpha(a); }, end, duration)
      .setTarget(group);
}

TweenHandle tweenSliderValue(Slider& slider, float end, double duration) {
  Slider* s = &slider;
  // Steps are computed from the start value read once, not from the slider's present value, so a
  // value set from elsewhere during the tween is overwritten at the next step.
  return tweenValue<float>([s] { return s->value(); }, [s](const float& v) { s->setValue(v); }, end, duration)
      .setTarget(slider);
}

}  // namespace engine
