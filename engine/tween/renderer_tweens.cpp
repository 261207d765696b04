// Colour and alpha tweens of renderers and materials.
#include "engine/tween/renderer_tweens.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_factory.h"

namespace engine {
namespace {
// A colour tween and an alpha tween of anything with color() and setColor().
template <class T>
TweenHandle colorOf(T& owner, Color end, double duration) {
  T* o = &owner;  // used only while it is alive: the target check comes first
  return tweenValue<Color>([o] { return o->color(); }, [o](const Color& c) { o->setColor(c); }, end, duration)
      .setTarget(owner);
}
template <class T>
TweenHandle alphaOf(T& owner, float end, double duration) {
  T* o = &owner;
  return tweenValue<float>([o] { return o->color().a; },
                           [o](const float& a) {
                             Color c = o->color();
                             c.a = a;
                             o->setColor(c);
                           },
                           end, duration)
      .setTarget(owner);
}
}  // namespace

TweenHandle tweenColor(SpriteRenderer& renderer, Color end, double duration) {
  return colorOf(renderer, end, duration);
}
TweenHandle tweenAlpha(SpriteRenderer& renderer, float end, double duration) {
  return alphaOf(renderer, end, duration);
}
TweenHandle tweenColor(Material& material, Color end, double duration) {
  return colorOf(material, end, duration);
}
TweenHandle tweenAlpha(Material& material, float end, double duration) {
  return alphaOf(material, end, duration);
}

}  // namespace engine
