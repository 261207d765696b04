// ColorExtend: reading and setting the colour and alpha of sprites, UI graphics, materials and mesh
// renderers; colours as "RRGGBBAA" text and rich-text colour tags; a gradient colour tween.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Gradient;
class Graphic;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace gunsim {

class ColorExtend {
 public:
  ColorExtend() = delete;

  // What ConverterColor gives when the colour cannot be written.
  static constexpr const char* kFailedColor = "BE0A00FF";

  static engine::Color GetColor(const engine::SpriteRenderer& obj);
  static engine::Color GetColor(const engine::Graphic& obj);
  static engine::Color GetColor(const engine::Material& obj);

  // Each setter returns the colour it wrote.
  static engine::Color SetColor(engine::SpriteRenderer& obj, engine::Color color);
  static engine::Color SetColor(engine::Graphic& obj, engine::Color color);
  static engine::Color SetColor(engine::Material& obj, engine::Color color);
  // Sets the shared material's colour: every renderer sharing it changes. Nothing without a material.
  static engine::Color SetColor(engine::MeshRenderer& obj, engine::Color color);

  // Keep r, g, b and set a.
  static engine::Color SetAlpha(engine::SpriteRenderer& obj, float alpha);
  static engine::Color SetAlpha(engine::Graphic& obj, float alpha);
  static engine::Color SetAlpha(engine::Material& obj, float alpha);
  // Gives the renderer its own copy of its material first, then sets that copy's alpha.
  static engine::Color SetAlpha(engine::MeshRenderer& obj, float alpha);
  // The colour with a = alpha / 255; a negative alpha gives a = 1.
  static engine::Color SetAlpha(engine::Color color, int alpha);
  // The colour with a = alpha; a negative alpha gives a = 1.
  static engine::Color SetAlpha(engine::Color color, float alpha);

  // The colour with a = alpha / 255 as eight upper-case hexadecimal digits RRGGBBAA (each channel
  // clamped to 0..1 and taken to the nearest of 0..255), without "#". A colour that cannot be
  // written (a channel that is not a number) logs "RGBConverter: <why>\n" and gives kFailedColor.
  static std::string ConverterColor(engine::Color color, int alpha);
  // "<color=#RRGGBBAA>str</color>".
  static std::string ConvertStringColor(std::string_view str, engine::Color color);

  // Gives the renderer its own material, sets it to the gradient's colour at `from`, and tweens a
  // number from `from` to `to` over `duration` (default easing, scaled time), setting the colour at
  // each step; the tween dies with the material. Returns the colour set first.
  static engine::Color DOColor(engine::MeshRenderer& obj, const engine::Gradient& gradient, float duration,
                               float from, float to);
};

}  // namespace gunsim
