// ColorExtend's colour access, colour texts and gradient tween.
#include "framework/extensions/color_extend.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_factory.h"
#include "engine/ui/graphic.h"

namespace gunsim {
namespace {

// Sets colours and alphas on renderers, graphics and materials, writes colours as hex text, and
// tweens a mesh's material along a gradient. The SetAlpha overloads that take an object replace
// only the alpha of its current colour and write the result through SetColor. Setters return the
// colour they were asked to write, not one read back.
engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

int Channel(float value) {
  // NaN would pass the clamp, since both comparisons are false, and lround has no defined result
  // for it. ConverterColor catches this throw.
  if (std::isnan(value)) throw std::invalid_argument("a colour channel is not a number");
  const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
  return int(std::lround(clamped * 255.f));
}

}  // namespace

engine::Color ColorExtend::GetColor(const engine::SpriteRenderer& obj) { return obj.color(); }
engine::Color ColorExtend::GetColor(const engine::Graphic& obj) { return obj.color(); }
engine::Color ColorExtend::GetColor(const engine::Material& obj) { return obj.color(); }

engine::Color ColorExtend::SetColor(engine::SpriteRenderer& obj, engine::Color color) {
  obj.setColor(color);
  return color;
}
engine::Color ColorExtend::SetColor(engine::Graphic& obj, engine::Color color) {
  obj.setColor(color);
  return color;
}
engine::Color ColorExtend::SetColor(engine::Material& obj, engine::Color color) {
  obj.setColor(color);
  return color;
}
engine::Color ColorExtend::SetColor(engine::MeshRenderer& obj, engine::Color color) {
  // Without a shared material nothing is written, yet the colour is still returned.
  if (const auto& shared = obj.sharedMaterial()) shared->setColor(color);
  return color;
}

engine::Color ColorExtend::SetAlpha(engine::SpriteRenderer& obj, float alpha) {
  return SetColor(obj, WithAlpha(obj.color(), alpha));
}
engine::Color ColorExtend::SetAlpha(engine::Graphic& obj, float alpha) {
  return SetColor(obj, WithAlpha(obj.color(), alpha));
}
engine::Color ColorExtend::SetAlpha(engine::Material& obj, float alpha) {
  return SetColor(obj, WithAlpha(obj.color(), alpha));
}
engine::Color ColorExtend::SetAlpha(engine::MeshRenderer& obj, float alpha) {
  return SetAlpha(*obj.material(), alpha);
}
engine::Color ColorExtend::SetAlpha(engine::Color color, int alpha) {
  // This overload counts alpha in 255ths, the float one in units: an int 1 gives 1/255, nearly
  // transparent, while 1.f is opaque. A negative alpha means opaque in both.
  return WithAlpha(color, alpha < 0 ? 1.f : float(alpha) / 255.f);
}
engine::Color ColorExtend::SetAlpha(engine::Color color, float alpha) {
  return WithAlpha(color, alpha < 0 ? 1.f : alpha);
}

std::string ColorExtend::ConverterColor(engine::Color color, int alpha) {
  try {
    const engine::Color written = SetAlpha(color, alpha);
    // Eight hex digits and the terminator; Channel's 0 to 255 range keeps each channel to two
    // digits.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", Channel(written.r), Channel(written.g),
                  Channel(written.b), Channel(written.a));
    return text;
  } catch (const std::exception& error) {
    // No stack trace is to be had here; the line ends where it would start.
    engine::logError(std::string("RGBConverter: ") + error.what() + "\n");
    return kFailedColor;
  }
}

std::string ColorExtend::ConvertStringColor(std::string_view str, engine::Color color) {
  // The 255 overrides the colour's own alpha: red at half alpha still gives FF0000FF.
  return "<color=#" + ConverterColor(color, 255) + ">" + std::string(str) + "</color>";
}

engine::Color ColorExtend::DOColor(engine::MeshRenderer& obj, const engine::Gradient& gradient,
                                   float duration, float from, float to) {
  const std::shared_ptr<engine::Material>& material = obj.material();
  const engine::Color first = gradient.evaluate(from);
  material->setColor(first);
  // The tween holds the material weakly, so steps after its release do nothing, and holds its own
  // copy of the gradient.
  std::weak_ptr<engine::Material> weak = material;
  engine::tweenNumber(from, to, duration, [weak, gradient](float value) {
    if (auto target = weak.lock()) target->setColor(gradient.evaluate(value));
  }).setTarget(*material);
  return first;
}

}  // namespace gunsim
