// Pixel access of CPU textures.
#include "engine/core/texture.h"

#include <algorithm>

namespace engine {
namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128, while 1 becomes 255.5 and truncates
// to 255.
uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

void Texture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixel(x, y);
  p[0] = toByte(c.r), p[1] = toByte(c.g), p[2] = toByte(c.b), p[3] = toByte(c.a);
}

Color Texture::getPixel(int x, int y) const {
  // Reads outside take the nearest edge pixel, while setPixel drops such writes; sizes of at least
  // 1 keep the clamp range valid.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = pixel(x, y);
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::fill(Color c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) setPixel(x, y, c);
}

}  // namespace engine
