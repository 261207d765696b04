// Bilinear blit and pixel read-back.
#include "engine/render/texture_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/render_target.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

void blitBilinear(const Texture& src, Texture& dst) {
  const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
  const float sx = float(sw) / float(dw), sy = float(sh) / float(dh);
  // Weights in 1/256 steps, and each destination column's two source columns worked out once: a
  // picture an ad brings is scaled every time a panel takes it, so this is kept quick.
  auto weight = [](float t) { return int(t * 256.f + 0.5f); };
  struct Column {
    int offset0, offset1;  // byte offsets of the two source pixels in a row
    int weight;            // of the second one
  };
  std::vector<Column> columns(static_cast<size_t>(dw));
  for (int x = 0; x < dw; ++x) {
    float fx = std::clamp((float(x) + 0.5f) * sx - 0.5f, 0.f, float(sw - 1));
    int x0 = int(fx);
    columns[size_t(x)] = {x0 * 4, std::min(x0 + 1, sw - 1) * 4, weight(fx - float(x0))};
  }
  for (int y = 0; y < dh; ++y) {
    float fy = std::clamp((float(y) + 0.5f) * sy - 0.5f, 0.f, float(sh - 1));
    int y0 = int(fy);
    const uint8_t* row0 = src.pixel(0, y0);
    const uint8_t* row1 = src.pixel(0, std::min(y0 + 1, sh - 1));
    const int wy = weight(fy - float(y0));
    uint8_t* out = dst.pixel(0, y);
    size_t x = 0;
#if defined(__SSE2__)
    // Two destination pixels at a time, each channel in a 16-bit lane: the rows are mixed across in
    // 8.8 fixed point, then down with a high multiply, which keeps the fraction to the last step.
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i down = _mm_set1_epi16(int16_t(std::min(wy * 256, 65535)));
    const __m128i up = _mm_set1_epi16(int16_t(std::min((256 - wy) * 256, 65535)));
    auto load2 = [zero](const uint8_t* a, const uint8_t* b) {
      int32_t pa, pb;
      std::memcpy(&pa, a, 4);
      std::memcpy(&pb, b, 4);
      return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(pa), _mm_cvtsi32_si128(pb)), zero);
    };
    auto across = [](__m128i a, __m128i b, __m128i w, __m128i rest) {
      return _mm_add_epi16(_mm_mullo_epi16(a, rest), _mm_mullo_epi16(b, w));
    };
    for (; x + 1 < columns.size(); x += 2) {
      const Column& c0 = columns[x];
      const Column& c1 = columns[x + 1];
      const __m128i w =
          _mm_unpacklo_epi64(_mm_set1_epi16(int16_t(c0.weight)), _mm_set1_epi16(int16_t(c1.weight)));
      const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), w);
      const __m128i top = across(load2(row0 + c0.offset0, row0 + c1.offset0),
                                 load2(row0 + c0.offset1, row0 + c1.offset1), w, rest);
      const __m128i bottom = across(load2(row1 + c0.offset0, row1 + c1.offset0),
                                    load2(row1 + c0.offset1, row1 + c1.offset1), w, rest);
      const __m128i mixed = _mm_add_epi16(_mm_mulhi_epu16(top, up), _mm_mulhi_epu16(bottom, down));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                       _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(mixed, half), 8), zero));
      out += 8;
    }
#endif
    for (; x < columns.size(); ++x) {
      const Column& column = columns[x];
      const uint8_t* p00 = row0 + column.offset0;
      const uint8_t* p10 = row0 + column.offset1;
      const uint8_t* p01 = row1 + column.offset0;
      const uint8_t* p11 = row1 + column.offset1;
      const int wx = column.weight;
      for (int c = 0; c < 4; ++c) {
        const int top = p00[c] * (256 - wx) + p10[c] * wx;
        const int bottom = p01[c] * (256 - wx) + p11[c] * wx;
        out[c] = uint8_t((top * (256 - wy) + bottom * wy + 32768) >> 16);
      }
      out += 4;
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
