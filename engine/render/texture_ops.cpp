// Bilinear blit and pixel read-back.
#include "engine/render/texture_ops.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/render_target.h"

namespace engine {

void blitBilinear(const Texture& src, Texture& dst) {
  const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
  const float sx = float(sw) / float(dw), sy = float(sh) / float(dh);
  for (int y = 0; y < dh; ++y) {
    float fy = std::clamp((float(y) + 0.5f) * sy - 0.5f, 0.f, float(sh - 1));
    int y0 = int(fy);
    int y1 = std::min(y0 + 1, sh - 1);
    float ty = fy - float(y0);
    for (int x = 0; x < dw; ++x) {
      float fx = std::clamp((float(x) + 0.5f) * sx - 0.5f, 0.f, float(sw - 1));
      int x0 = int(fx);
      int x1 = std::min(x0 + 1, sw - 1);
      float tx = fx - float(x0);
      const uint8_t* p00 = src.pixel(x0, y0);
      const uint8_t* p10 = src.pixel(x1, y0);
      const uint8_t* p01 = src.pixel(x0, y1);
      const uint8_t* p11 = src.pixel(x1, y1);
      uint8_t* out = dst.pixel(x, y);
      for (int c = 0; c < 4; ++c) {
        float top = float(p00[c]) + (float(p10[c]) - float(p00[c])) * tx;
        float bottom = float(p01[c]) + (float(p11[c]) - float(p01[c])) * tx;
        out[c] = uint8_t(std::lround(std::clamp(top + (bottom - top) * ty, 0.f, 255.f)));
      }
    }
  }
}

void blit(const Texture& src, RenderTarget& dst) { blitBilinear(src, dst.colour()); }

bool readPixels(Texture& dst, Rect source, int destX, int destY) {
  RenderTarget* target = RenderTarget::active();
  if (!target) {
    logError("readPixels: no render target is active");
    return false;
  }
  const Texture& src = target->colour();
  int sx0 = int(std::floor(source.x)), sy0 = int(std::floor(source.y));
  int w = int(std::lround(source.width)), h = int(std::lround(source.height));
  for (int y = 0; y < h; ++y) {
    int sy = sy0 + y, dy = destY + y;
    if (sy < 0 || sy >= src.height() || dy < 0 || dy >= dst.height()) continue;
    for (int x = 0; x < w; ++x) {
      int sx = sx0 + x, dx = destX + x;
      if (sx < 0 || sx >= src.width() || dx < 0 || dx >= dst.width()) continue;
      std::copy_n(src.pixel(sx, sy), 4, dst.pixel(dx, dy));
    }
  }
  return true;
}

}  // namespace engine
