// Generated creative art: a two-colour gradient, a large disc, a band and a few dots, all from the seed.
#include "sdk/ads/creative_art.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sdk {
namespace {

// Fills a texture in place with a generated picture, writing four bytes per pixel, row by row.
// paintCreativeArt makes its choices of colour, place and size from the seed before the pixel loop
// starts, so the loop itself draws no numbers. paintAdChoicesMark takes no seed. Both measure
// their shapes against the texture's sides, so the pictures scale with it.
struct Rgb {
  float r, g, b;
};

// Bold, saturated pairs that read well behind an ad's text.
constexpr std::array<std::array<Rgb, 2>, 6> kPairs = {{
    {{{0.98f, 0.45f, 0.20f}, {0.55f, 0.10f, 0.45f}}},
    {{{0.10f, 0.65f, 0.85f}, {0.05f, 0.15f, 0.45f}}},
    {{{0.35f, 0.80f, 0.35f}, {0.05f, 0.35f, 0.30f}}},
    {{{0.95f, 0.80f, 0.20f}, {0.85f, 0.25f, 0.25f}}},
    {{{0.70f, 0.45f, 0.95f}, {0.20f, 0.10f, 0.40f}}},
    {{{0.95f, 0.55f, 0.70f}, {0.30f, 0.20f, 0.55f}}},
}};

// Each step can be undone (xor-shifts and odd multipliers modulo 2^32), so two different seeds
// never give the same result. 0 stays 0.
uint32_t mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Advances the caller's state and scales its low 24 bits to 0..1, both ends included; a float
// holds 24 bits exactly. The added constant moves a state of 0, which mix alone would leave at 0.
float unit(uint32_t& state) {
  state = mix(state + 0x9e3779b9U);
  return float(state & 0xffffff) / float(0xffffff);
}

Rgb lerp(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

void paintCreativeArt(engine::Texture& texture, uint32_t seed) {
  uint32_t state = mix(seed);
  const auto& pair = kPairs[mix(seed) % kPairs.size()];
  const float w = float(texture.width()), h = float(texture.height());
  const float shortSide = std::min(w, h);
  // A large disc off-centre, a diagonal band, and three dots.
  const float discX = w * (0.55f + 0.3f * unit(state)), discY = h * (0.25f + 0.5f * unit(state));
  const float discR = shortSide * (0.35f + 0.25f * unit(state));
  const float bandSlope = 0.4f + unit(state), bandOffset = h * unit(state), bandWidth = shortSide * 0.12f;
  std::array<std::array<float, 3>, 3> dots{};
  // Braced values are evaluated left to right, so x, y and radius take their draws in a fixed
  // order.
  for (auto& dot : dots) dot = {w * unit(state), h * unit(state), shortSide * (0.05f + 0.08f * unit(state))};
  const Rgb light{1, 1, 1};
  uint8_t* pixel = texture.pixels().data();
  for (int y = 0; y < texture.height(); ++y) {
    const float fy = float(y) + 0.5f;
    const Rgb row = lerp(pair[0], pair[1], fy / h);
    for (int x = 0; x < texture.width(); ++x, pixel += 4) {
      const float fx = float(x) + 0.5f;
      Rgb c = row;
      // Vertical distance to the band's centre line. The slope is scaled by h / w: at slope 1 on a
      // 200 by 100 texture the line moves 100 pixels down over the full width.
      const float band = std::fabs(fy - (bandSlope * fx * (h / std::max(w, 1.f)) + bandOffset));
      if (band < bandWidth) c = lerp(c, light, 0.18f);
      const float dx = fx - discX, dy = fy - discY;
      if (dx * dx + dy * dy < discR * discR) c = lerp(c, pair[0], 0.55f);
      for (const auto& dot : dots) {
        const float ex = fx - dot[0], ey = fy - dot[1];
        if (ex * ex + ey * ey < dot[2] * dot[2]) c = lerp(c, light, 0.7f);
      }
      // Clamping comes first because converting an out-of-range float to uint8_t is undefined;
      // adding 0.5 rounds, so 0.5 becomes 128.
      pixel[0] = uint8_t(std::clamp(c.r, 0.f, 1.f) * 255.f + 0.5f);
      pixel[1] = uint8_t(std::clamp(c.g, 0.f, 1.f) * 255.f + 0.5f);
      pixel[2] = uint8_t(std::clamp(c.b, 0.f, 1.f) * 255.f + 0.5f);
      pixel[3] = 255;
    }
  }
}

void paintAdChoicesMark(engine::Texture& texture) {
  const float w = float(texture.width()), h = float(texture.height());
  uint8_t* pixel = texture.pixels().data();
  for (int y = 0; y < texture.height(); ++y) {
    // The triangle points right: its half-height shrinks from the left edge to the tip.
    const float fy = (float(y) + 0.5f) / h;
    for (int x = 0; x < texture.width(); ++x, pixel += 4) {
      const float fx = (float(x) + 0.5f) / w;
      // Half-height is 0.35 at fx 0.2, 0.175 at 0.525 and 0 at the tip, 0.85.
      const bool inside = fx > 0.2f && fx < 0.85f && std::fabs(fy - 0.5f) < 0.35f * (0.85f - fx) / 0.65f;
      pixel[0] = inside ? 0 : 250;
      pixel[1] = inside ? 174 : 250;
      pixel[2] = inside ? 205 : 250;
      pixel[3] = 255;
    }
  }
}

}  // namespace sdk
