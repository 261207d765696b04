// Drawing commands onto an RGBA surface: direct fills, cached scaled-and-tinted pictures blended
// unscaled, and SDL's software renderer for rotated quads and triangles.
#include "backend/painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "backend/text_layout.h"

namespace backend {
namespace {

// Draws a list of commands onto an RGBA32 surface in software. A paint first works out the scale
// and offset that fit the list into the area, then runs the commands in order inside the current
// clip edges. Upright pictures and text share one route: a source is scaled and tinted once,
// cached with its opaque and translucent runs, and blended. Turned pictures are sampled directly,
// flat opaque triangles are filled by row, and other triangles go to SDL's renderer. Cache ages
// are counted in paints, and eviction waits until the commands are done.
constexpr uint64_t kKeepScaledPaints = 120;
// Applies to rendered text and to the copies of live textures. Eviction normally runs at each 60th
// paint, so an entry can outlive its limit by up to 59 paints.
constexpr uint64_t kKeepTextPaints = 300;
// Passing 128 MiB starts an eviction that trims down to 96 MiB; the gap keeps a full cache from
// being trimmed again at the next paint. Just the scaled pictures are counted.
constexpr size_t kMaxCachedBytes = size_t(128) << 20;
constexpr size_t kTrimCachedBytes = size_t(96) << 20;
constexpr size_t kMaxGeometryTextures = 64;
// How far into a list the painter looks for an opaque cover of the whole screen.
constexpr size_t kCoverScanCommands = 4;

struct Rgba8 {
  uint8_t r, g, b, a;
};

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Clamping comes first so that values
// outside 0..1 do not wrap round.
uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
Rgba8 toRgba8(engine::Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
SDL_Color toSdl(engine::Color c) {
  Rgba8 p = toRgba8(c);
  return {p.r, p.g, p.b, p.a};
}

SDL_Surface* rgbaSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
}

// Division by 255, rounded down, without a divide. It is exact for the values used here, which
// reach at most 255 * 255 = 65025: (65025 + 1 + 254) >> 8 = 255. Blending sums of the form s * a +
// d * (255 - a) stay within that limit too.
inline uint32_t div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// The uv part of src (source pixels; a negative size flips) scaled to w x h with bilinear filtering
// (colours weighted by their alpha, so transparent pixels leave no dark fringe) and tinted.
SDL_Surface* scaleTint(const SDL_Surface* src, engine::Rect uv, int w, int h, Rgba8 tint) {
  SDL_Surface* out = rgbaSurface(w, h);
  if (!out) return nullptr;
  const int sw = src->w, sh = src->h;
  const float minU = std::min(uv.x, uv.xMax()), maxU = std::max(uv.x, uv.xMax());
  const float minV = std::min(uv.y, uv.yMax()), maxV = std::max(uv.y, uv.yMax());
  // Samples stay inside the uv part, so a slice of a picture never shows its neighbour's edge.
  const int loX = std::clamp(int(std::floor(minU)), 0, sw - 1),
            hiX = std::clamp(int(std::ceil(maxU)) - 1, loX, sw - 1);
  const int loY = std::clamp(int(std::floor(minV)), 0, sh - 1),
            hiY = std::clamp(int(std::ceil(maxV)) - 1, loY, sh - 1);
  const uint8_t* sp = static_cast<const uint8_t*>(src->pixels);
  std::vector<int> x0s(static_cast<size_t>(w)), x1s(static_cast<size_t>(w));
  std::vector<uint16_t> fxs(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) {
    // The halves line up pixel centres. With 8 source columns drawn 4 wide, x = 0 gives 0.5 / 4 *
    // 8 - 0.5 = 0.5, halfway between columns 0 and 1, so both weigh 128 of 256. A negative width
    // makes u run backwards, which is the flip.
    float u = uv.x + (float(x) + 0.5f) / float(w) * uv.width - 0.5f;
    float fl = std::floor(u);
    x0s[size_t(x)] = std::clamp(int(fl), loX, hiX);
    x1s[size_t(x)] = std::clamp(int(fl) + 1, loX, hiX);
    fxs[size_t(x)] = uint16_t(std::lround((u - fl) * 256));
  }
  for (int y = 0; y < h; ++y) {
    float v = uv.y + (float(y) + 0.5f) / float(h) * uv.height - 0.5f;
    float fl = std::floor(v);
    int y0 = std::clamp(int(fl), loY, hiY), y1 = std::clamp(int(fl) + 1, loY, hiY);
    uint32_t fy = uint32_t(std::lround((v - fl) * 256));
    const uint8_t* r0 = sp + size_t(y0) * size_t(src->pitch);
    const uint8_t* r1 = sp + size_t(y1) * size_t(src->pitch);
    uint8_t* d = static_cast<uint8_t*>(out->pixels) + size_t(y) * size_t(out->pitch);
    for (int x = 0; x < w; ++x) {
      const uint8_t* p[4] = {r0 + x0s[size_t(x)] * 4, r0 + x1s[size_t(x)] * 4, r1 + x0s[size_t(x)] * 4,
                             r1 + x1s[size_t(x)] * 4};
      uint32_t fx = fxs[size_t(x)];
      // The four weights add up to 256 * 256 = 65536, so the alpha sum below returns to a byte by
      // a shift of 16, with 32768 added first to round it.
      uint32_t wt[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
      uint64_t a = 0, r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        uint64_t wa = uint64_t(wt[k]) * p[k][3];
        a += wa;
        r += wa * p[k][0];
        g += wa * p[k][1];
        b += wa * p[k][2];
      }
      uint8_t* o = d + x * 4;
      // With no visible neighbour there is no colour to average, and the divisions by a below
      // would divide by zero.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Dividing by a removes the alpha weighting, so the stored colour is straight and blend
      // multiplies it by alpha later. Opaque red halfway to a transparent pixel keeps red 255 and
      // gets alpha (32768 * 255 + 32768) >> 16 = 128.
      o[0] = uint8_t(div255(uint32_t(r / a) * tint.r));
      o[1] = uint8_t(div255(uint32_t(g / a) * tint.g));
      o[2] = uint8_t(div255(uint32_t(b / a) * tint.b));
      o[3] = uint8_t(div255(uint32_t((a + 32768) >> 16) * tint.a));
    }
  }
  return out;
}

// Opposite sides equal: a rectangle turned, scaled or sheared, as every sprite and UI picture is.
bool isParallelogram(const Quad& q) {
  // The corners run round the quad, so in a parallelogram both diagonals have the same midpoint
  // and q[0] + q[2] equals q[1] + q[3]. The tolerance absorbs float error from the transforms.
  constexpr float eps = 0.05f;
  return std::fabs(q[0].x + q[2].x - q[1].x - q[3].x) < eps &&
         std::fabs(q[0].y + q[2].y - q[1].y - q[3].y) < eps;
}

engine::Rect intersect(engine::Rect a, engine::Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that miss each other give a size of zero instead of a negative one, so nested clips
  // that do not meet hide everything.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::string uvText(engine::Rect uv) {
  char buffer[96];
  // Written to hundredths of a source pixel, so parts that differ by less than that can share a
  // cache entry.
  std::snprintf(buffer, sizeof buffer, "%.2f,%.2f,%.2f,%.2f", uv.x, uv.y, uv.width, uv.height);
  return buffer;
}

}  // namespace

Painter::Painter(std::filesystem::path assetsRoot) : images_(std::move(assetsRoot)) {}

Painter::~Painter() {
  // Textures go before their renderer, because SDL_DestroyRenderer frees the ones still alive and
  // their pointers would then be stale.
  for (auto& [k, t] : geometryTextures_) SDL_DestroyTexture(t);
  if (geometry_) SDL_DestroyRenderer(geometry_);
  for (auto& [k, s] : scaled_) SDL_FreeSurface(s.surface);
  for (auto& [k, o] : raws_) SDL_FreeSurface(o.surface);
  // Text that could not be rendered is kept with a null surface, which SDL_FreeSurface ignores.
  for (auto& [k, o] : texts_) SDL_FreeSurface(o.surface);
}

void Painter::paint(const DrawList& list, SDL_Surface* target, engine::Rect area) {
  // The pixel loops write four bytes a pixel in r, g, b, a order, so a surface of another format
  // is refused and left untouched.
  if (!target || target->format->format != SDL_PIXELFORMAT_RGBA32) return;
  // This counter is the clock of the caches. It advances before drawing, so whatever is used in
  // this paint is stamped with the current number.
  ++paints_;
  target_ = target;
  float sx = area.width / float(std::max(1, list.width())),
        sy = area.height / float(std::max(1, list.height()));
  // One scale for both axes keeps the proportions, and the space left over is split evenly. A 540
  // x 960 list in a 1080 x 1080 area gets min(2, 1.125) = 1.125, a width of 607.5 and an x offset
  // of (1080 - 607.5) / 2 = 236.25.
  scale_ = std::min(sx, sy);
  offset_ = {area.x + (area.width - scale_ * float(list.width())) / 2,
             area.y + (area.height - scale_ * float(list.height())) / 2};
  // The outermost clip is the fitted picture without its letterbox bars, so the bars keep whatever
  // the caller put there.
  area_ = {offset_.x, offset_.y, scale_ * float(list.width()), scale_ * float(list.height())};
  clips_.clear();
  applyClip();
  engine::Color bg = list.background();
  // The bottom layer has to be opaque, or the previous paint would show through it.
  bg.a = 1;
  // What lies under an opaque fill or picture over the whole screen (the background, a camera's
  // clear under a scene's backdrop) would only be painted over: painting starts at the last such
  // command among the first few.
  const std::vector<DrawCommand>& commands = list.commands();
  size_t first = 0;
  bool covered = false;
  for (size_t i = 0; i < commands.size() && i < kCoverScanCommands; ++i) {
    // The scan does not run clip commands. A fill behind a PushClip would be tested against the
    // whole area although it is cropped when drawn, so the scan has to stop there.
    if (commands[i].kind != DrawKind::Rect && commands[i].kind != DrawKind::Image) break;
    // A later cover replaces an earlier one: with covers at 0 and 2, painting starts at 2.
    if (hidesClip(commands[i])) first = i, covered = true;
  }
  // With a cover found, the background fill is skipped too, since the cover reaches every pixel of
  // the clip.
  if (!covered) fillPixels({clipX0_, clipY0_, clipX1_ - clipX0_, clipY1_ - clipY0_}, bg);
  for (size_t i = first; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    switch (c.kind) {
      case DrawKind::Rect:
        fill(c.quad, c.color);
        break;
      case DrawKind::Image:
        image(c);
        break;
      case DrawKind::Text:
        text(c.quad, c.text, c.style, c.color);
        break;
      case DrawKind::TextRun:
        // The first corner places the run, and the rest of the quad is ignored. The font size is
        // rounded to whole target pixels and is at least 1: size 24 at scale 1.125 gives 27.
        textRun(toTarget(c.quad[0]), c.text, std::max(1, int(std::lround(c.style.fontSize * scale_))),
                c.style.bold, c.style.italic, c.color);
        break;
      case DrawKind::Triangles:
        triangles(c.vertices, c.image);
        break;
      case DrawKind::PushClip:
        pushClip(c.clip);
        break;
      case DrawKind::PopClip:
        popClip();
        break;
    }
  }
  // The surface is the caller's, so the clip that applyClip set on it is taken off again.
  SDL_SetClipRect(target_, nullptr);
  // Drawing uses pointers into the scaled cache, so entries are freed here, after the last
  // command.
  if (paints_ % 60 == 0 || cachedBytes_ > kMaxCachedBytes) evict();
}

// Fills a rectangle in target pixels, cut to the clip edges. Those edges lie inside the surface,
// so the loops need no other bounds test.
void Painter::fillPixels(const SDL_Rect& rect, engine::Color color) {
  int x0 = std::max(rect.x, clipX0_), y0 = std::max(rect.y, clipY0_);
  int x1 = std::min(rect.x + rect.w, clipX1_), y1 = std::min(rect.y + rect.h, clipY1_);
  if (x0 >= x1 || y0 >= y1) return;
  Rgba8 c = toRgba8(color);
  if (c.a == 0) return;
  if (c.a == 255) {
    // RGBA32 keeps the bytes in r, g, b, a order.
    uint32_t word;
    const uint8_t bytes[4] = {c.r, c.g, c.b, 255};
    std::memcpy(&word, bytes, 4);
    for (int y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                              size_t(y) * size_t(target_->pitch));
      std::fill(row + x0, row + x1, word);
    }
    return;
  }
  // The colour's products with alpha are the same for the whole rectangle and are formed once.
  // Black at alpha 128 over white gives div255(0 + 255 * 127) = 127.
  const uint32_t a = c.a, inv = 255 - a;
  const uint32_t pr = c.r * a, pg = c.g * a, pb = c.b * a;
  for (int y = y0; y < y1; ++y) {
    uint8_t* d = static_cast<uint8_t*>(target_->pixels) + size_t(y) * size_t(target_->pitch) + size_t(x0) * 4;
    for (int x = x0; x < x1; ++x, d += 4) {
      d[0] = uint8_t(div255(pr + d[0] * inv));
      d[1] = uint8_t(div255(pg + d[1] * inv));
      d[2] = uint8_t(div255(pb + d[2] * inv));
      // Coverage adds up, so an opaque target stays opaque: with a = 128 over 255 it is 128 +
      // div255(255 * 127) = 128 + 127 = 255.
      d[3] = uint8_t(a + div255(d[3] * inv));
    }
  }
}

void Painter::fill(const Quad& quad, engine::Color color) {
  if (isAxisAligned(quad)) {
    // Both corners are rounded separately instead of rounding a corner and a size. Two rectangles
    // that meet at 10.4 both put that edge at 10, with neither a gap nor an overlap.
    engine::Vec2 a = toTarget(quad[0]), b = toTarget(quad[2]);
    int x0 = int(std::lround(a.x)), y0 = int(std::lround(a.y)), x1 = int(std::lround(b.x)),
        y1 = int(std::lround(b.y));
    fillPixels({x0, y0, x1 - x0, y1 - y0}, color);
    return;
  }
  std::vector<Vertex> v;
  // The quad is split along the diagonal from corner 0 to corner 2, giving two triangles in one
  // colour.
  for (int i : {0, 1, 2, 0, 2, 3}) v.push_back({quad[size_t(i)], color, {}});
  triangles(v, {});
}

// Lays a cached picture on the target with its top-left corner at (px, py). It walks the runs that
// findRuns recorded, so transparent stretches cost nothing, and the picture must already have its
// final size and tint.
void Painter::blend(const Scaled& picture, int px, int py) {
  const SDL_Surface* src = picture.surface;
  const int x0 = std::max(px, clipX0_), y0 = std::max(py, clipY0_);
  const int x1 = std::min(px + src->w, clipX1_), y1 = std::min(py + src->h, clipY1_);
  if (x0 >= x1 || y0 >= y1) return;
  // The clip in the picture's own columns.
  const int from = x0 - px, to = x1 - px;
  for (int y = y0; y < y1; ++y) {
    const int row = y - py;
    const uint8_t* s = static_cast<const uint8_t*>(src->pixels) + size_t(row) * size_t(src->pitch);
    // Both row pointers are indexed by picture column. With px = -5 and the clip starting at 0,
    // from is 5, and column 5 of the picture lands on target column 0.
    uint8_t* d = static_cast<uint8_t*>(target_->pixels) + size_t(y) * size_t(target_->pitch) + size_t(px) * 4;
    const Run* run = picture.runs.data() + picture.rowRuns[size_t(row)];
    const Run* end = picture.runs.data() + picture.rowRuns[size_t(row) + 1];
    for (; run != end; ++run) {
      const int a = std::max(from, int(run->x)), b = std::min(to, int(run->x) + int(run->length));
      if (a >= b) continue;
      if (run->kind == Run::Opaque) {
        // An opaque run hides what is below it, so its bytes are copied as they stand, alpha 255
        // included.
        std::memcpy(d + size_t(a) * 4, s + size_t(a) * 4, size_t(b - a) * 4);
        continue;
      }
      for (int x = a; x < b; ++x) {
        const uint8_t* sp = s + size_t(x) * 4;
        uint8_t* dp = d + size_t(x) * 4;
        const uint32_t alpha = sp[3], inv = 255 - alpha;
        dp[0] = uint8_t(div255(sp[0] * alpha + dp[0] * inv));
        dp[1] = uint8_t(div255(sp[1] * alpha + dp[1] * inv));
        dp[2] = uint8_t(div255(sp[2] * alpha + dp[2] * inv));
        dp[3] = uint8_t(alpha + div255(dp[3] * inv));
      }
    }
  }
}

// Cuts each row into stretches of equal kind and records those that are not transparent, from left
// to right. The runs of row y go from rowRuns[y] up to rowRuns[y + 1], hence height + 1 entries,
// and an empty row has two equal numbers. Alphas 0, 0, 255, 255, 90 give an opaque run at 2 of
// length 2 and a translucent one at 4 of length 1.
void Painter::findRuns(Scaled& picture) {
  const SDL_Surface* src = picture.surface;
  picture.runs.clear();
  picture.rowRuns.assign(size_t(src->h) + 1, 0);
  for (int y = 0; y < src->h; ++y) {
    const uint8_t* p = static_cast<const uint8_t*>(src->pixels) + size_t(y) * size_t(src->pitch);
    for (int x = 0; x < src->w;) {
      const uint8_t alpha = p[size_t(x) * 4 + 3];
      int end = x + 1;
      if (alpha == 0) {
        while (end < src->w && p[size_t(end) * 4 + 3] == 0) ++end;
      } else if (alpha == 255) {
        while (end < src->w && p[size_t(end) * 4 + 3] == 255) ++end;
        picture.runs.push_back({uint32_t(x), uint32_t(end - x), Run::Opaque});
      } else {
        while (end < src->w && p[size_t(end) * 4 + 3] != 0 && p[size_t(end) * 4 + 3] != 255) ++end;
        picture.runs.push_back({uint32_t(x), uint32_t(end - x), Run::Translucent});
      }
      x = end;
    }
    picture.rowRuns[size_t(y) + 1] = uint32_t(picture.runs.size());
  }
}

// Finds or makes the picture for r and returns its whole-pixel corner in x0 and y0. Null means
// there is nothing to draw: the rectangle rounds to nothing or misses the clip, the tint is
// transparent, or no surface could be made. The pointer leads into the cache, so it must not be
// kept past evict.
const Painter::Scaled* Painter::scaledPicture(const Source& source, engine::Rect uv, engine::Rect r,
                                              engine::Color tint, int& x0, int& y0) {
  x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
  int x1 = int(std::lround(r.xMax())), y1 = int(std::lround(r.yMax()));
  int w = x1 - x0, h = y1 - y0;
  // Tested before the cache is touched, so a picture outside the clip is not scaled and its entry
  // goes on ageing.
  if (w <= 0 || h <= 0 || x1 <= clipX0_ || x0 >= clipX1_ || y1 <= clipY0_ || y0 >= clipY1_) return nullptr;
  Rgba8 t = toRgba8(tint);
  if (t.a == 0) return nullptr;
  char tintText[16];
  std::snprintf(tintText, sizeof tintText, "%02x%02x%02x%02x", t.r, t.g, t.b, t.a);
  // The position is left out of the key, so a moving picture can reuse its entry. A fractional
  // move may still change the rounded size: width 10.3 spans 0 to 11 from x = 0.4, but 1 to 11
  // from x = 0.6.
  std::string key =
      source.key + "|" + uvText(uv) + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" + tintText;
  auto it = scaled_.find(key);
  if (it == scaled_.end()) {
    Scaled s;
    s.surface = scaleTint(source.surface, uv, w, h, t);
    if (!s.surface) return nullptr;
    findRuns(s);
    // This figure is stored with the entry because evict must subtract exactly what was added
    // here; the total is unsigned and would wrap otherwise.
    s.bytes = size_t(w) * size_t(h) * 4 + s.runs.size() * sizeof(Run) + s.rowRuns.size() * sizeof(uint32_t);
    cachedBytes_ += s.bytes;
    it = scaled_.emplace(std::move(key), std::move(s)).first;
  }
  it->second.lastUsed = paints_;
  return &it->second;
}

void Painter::blit(const Source& source, engine::Rect uv, engine::Rect r, engine::Color tint) {
  int x = 0, y = 0;
  if (const Scaled* picture = scaledPicture(source, uv, r, tint, x, y)) blend(*picture, x, y);
}

// Prepares an upright image for the cached route, or returns false if the command is of another
// kind, is turned, or has no source. The command's uv is in fractions and becomes source pixels
// here, as scaleTint expects: 0.5 of a 256-pixel width is 128. The target rectangle stays
// unrounded until scaledPicture.
bool Painter::straightImage(const DrawCommand& c, Source& source, engine::Rect& uvPixels,
                            engine::Rect& targetRect) {
  if (c.kind != DrawKind::Image || !isAxisAligned(c.quad) || !sourceFor(c.image, source)) return false;
  engine::Vec2 a = toTarget(c.quad[0]), b = toTarget(c.quad[2]);
  float W = float(source.surface->w), H = float(source.surface->h);
  uvPixels = {c.uv.x * W, c.uv.y * H, c.uv.width * W, c.uv.height * H};
  targetRect = {a.x, a.y, b.x - a.x, b.y - a.y};
  return true;
}

// True when nothing under the command can show inside the current clip. For an image this needs
// the finished picture, which then stays in the cache, so the drawing that follows finds it ready.
bool Painter::hidesClip(const DrawCommand& c) {
  const auto coversClip = [&](int x0, int y0, int x1, int y1) {
    return x0 <= clipX0_ && y0 <= clipY0_ && x1 >= clipX1_ && y1 >= clipY1_;
  };
  if (c.kind == DrawKind::Rect) {
    if (!isAxisAligned(c.quad) || toRgba8(c.color).a != 255) return false;
    engine::Vec2 a = toTarget(c.quad[0]), b = toTarget(c.quad[2]);
    return coversClip(int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x)),
                      int(std::lround(b.y)));
  }
  Source source;
  engine::Rect uv, r;
  if (!straightImage(c, source, uv, r)) return false;
  int x = 0, y = 0;
  const Scaled* picture = scaledPicture(source, uv, r, c.color, x, y);
  if (!picture || !coversClip(x, y, x + picture->surface->w, y + picture->surface->h)) return false;
  // Opaque where it meets the clip: a backdrop's soft outer edge may lie off screen.
  const uint32_t from = uint32_t(clipX0_ - x), to = uint32_t(clipX1_ - x);
  for (int row = clipY0_ - y; row < clipY1_ - y; ++row) {
    const Run* run = picture->runs.data() + picture->rowRuns[size_t(row)];
    const Run* end = picture->runs.data() + picture->rowRuns[size_t(row) + 1];
    while (run != end && run->x + run->length <= from) ++run;
    // findRuns joins neighbouring opaque pixels, so a row is covered when a single run spans it.
    // For a clip from 0 to 100, an opaque run that ends at 60 fails, whatever follows it.
    if (run == end || run->kind != Run::Opaque || run->x > from || run->x + run->length < to) return false;
  }
  return true;
}

// Chooses a route by shape: upright quads use the scaled cache, parallelograms are sampled
// straight onto the target, and other quads become two textured triangles. An image with no
// readable source is shown as a placeholder.
void Painter::image(const DrawCommand& c) {
  Source source;
  if (!sourceFor(c.image, source)) {
    placeholder(c.quad, c.image.sprite ? c.image.sprite->name : c.image.spriteName, c.color);
    return;
  }
  if (!isAxisAligned(c.quad) && isParallelogram(c.quad)) {
    parallelogram(source, c.uv, c.quad, c.color);
    return;
  }
  if (!isAxisAligned(c.quad)) {
    // These stay fractions of the picture, because SDL_RenderGeometry takes normalised texture
    // coordinates.
    const engine::Vec2 uvs[4] = {{c.uv.x, c.uv.y},
                                 {c.uv.x + c.uv.width, c.uv.y},
                                 {c.uv.x + c.uv.width, c.uv.y + c.uv.height},
                                 {c.uv.x, c.uv.y + c.uv.height}};
    std::vector<Vertex> v;
    for (int i : {0, 1, 2, 0, 2, 3}) v.push_back({c.quad[size_t(i)], c.color, uvs[i]});
    triangles(v, c.image);
    return;
  }
  engine::Rect uv, r;
  if (straightImage(c, source, uv, r)) blit(source, uv, r, c.color);
}

// Visits the target pixels in the quad's bounding box, maps each centre back into the quad and
// blends the sample found there. Nothing is cached, so a picture that turns on each frame leaves
// no entries behind. Here uv is in fractions, unlike the pixel uv that blit takes.
void Painter::parallelogram(const Source& source, engine::Rect uv, const Quad& quad, engine::Color tint) {
  const Rgba8 t = toRgba8(tint);
  if (t.a == 0) return;
  // Target points map back to the quad's own axes: s along its top edge, u down its left edge.
  const engine::Vec2 origin = toTarget(quad[0]);
  const engine::Vec2 across = toTarget(quad[1]) - origin, down = toTarget(quad[3]) - origin;
  // The signed area of the quad in target pixels. Near zero the quad has collapsed to a line, and
  // dividing by it would give meaningless positions.
  const float det = across.x * down.y - across.y * down.x;
  if (std::fabs(det) < 1e-3f) return;
  float minX = origin.x, maxX = origin.x, minY = origin.y, maxY = origin.y;
  for (const engine::Vec2& corner : quad) {
    const engine::Vec2 p = toTarget(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y),
    maxY = std::max(maxY, p.y);
  }
  const int x0 = std::max(clipX0_, int(std::floor(minX))), x1 = std::min(clipX1_, int(std::ceil(maxX)));
  const int y0 = std::max(clipY0_, int(std::floor(minY))), y1 = std::min(clipY1_, int(std::ceil(maxY)));
  if (x0 >= x1 || y0 >= y1) return;
  const SDL_Surface* src = source.surface;
  const int sw = src->w, sh = src->h;
  // The uv part in source pixels; samples stay inside it, as the straight path's do.
  const float u0 = std::min(uv.x, uv.xMax()) * float(sw), u1 = std::max(uv.x, uv.xMax()) * float(sw);
  const float v0 = std::min(uv.y, uv.yMax()) * float(sh), v1 = std::max(uv.y, uv.yMax()) * float(sh);
  const int loX = std::clamp(int(std::floor(u0)), 0, sw - 1),
            hiX = std::clamp(int(std::ceil(u1)) - 1, loX, sw - 1);
  const int loY = std::clamp(int(std::floor(v0)), 0, sh - 1),
            hiY = std::clamp(int(std::ceil(v1)) - 1, loY, sh - 1);
  const uint8_t* sp = static_cast<const uint8_t*>(src->pixels);
  for (int y = y0; y < y1; ++y) {
    uint8_t* d = static_cast<uint8_t*>(target_->pixels) + size_t(y) * size_t(target_->pitch);
    for (int x = x0; x < x1; ++x) {
      const float rx = float(x) + 0.5f - origin.x, ry = float(y) + 0.5f - origin.y;
      // Solves (rx, ry) = a * across + b * down. With across (10, 0), down (0, 20) and det 200,
      // the point (5, 5) gives a = 5 * 20 / 200 = 0.5 and b = 10 * 5 / 200 = 0.25.
      const float a = (rx * down.y - ry * down.x) / det;
      const float b = (across.x * ry - across.y * rx) / det;
      // The far edges are excluded, so a centre exactly on an edge between two adjoining pictures
      // is not blended twice.
      if (a < 0 || a >= 1 || b < 0 || b >= 1) continue;
      const float su = (uv.x + a * uv.width) * float(sw) - 0.5f,
                  sv = (uv.y + b * uv.height) * float(sh) - 0.5f;
      const float fu = std::floor(su), fv = std::floor(sv);
      const int sx0 = std::clamp(int(fu), loX, hiX), sx1 = std::clamp(int(fu) + 1, loX, hiX);
      const int sy0 = std::clamp(int(fv), loY, hiY), sy1 = std::clamp(int(fv) + 1, loY, hiY);
      const uint32_t fx = uint32_t(std::lround((su - fu) * 256)), fy = uint32_t(std::lround((sv - fv) * 256));
      const uint8_t* r0 = sp + size_t(sy0) * size_t(src->pitch);
      const uint8_t* r1 = sp + size_t(sy1) * size_t(src->pitch);
      const uint8_t* p[4] = {r0 + sx0 * 4, r0 + sx1 * 4, r1 + sx0 * 4, r1 + sx1 * 4};
      // The same fixed-point weights as in scaleTint, adding up to 65536.
      const uint32_t wt[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
      uint64_t sa = 0, sr = 0, sg = 0, sb = 0;
      for (int k = 0; k < 4; ++k) {
        const uint64_t wa = uint64_t(wt[k]) * p[k][3];
        sa += wa, sr += wa * p[k][0], sg += wa * p[k][1], sb += wa * p[k][2];
      }
      // Avoids the division by sa when the sample is wholly transparent.
      if (sa == 0) continue;
      const uint32_t alpha = div255(uint32_t((sa + 32768) >> 16) * t.a);
      if (alpha == 0) continue;
      const uint32_t inv = 255 - alpha;
      uint8_t* o = d + size_t(x) * 4;
      // The inner div255 tints the sample and the outer one mixes it with the target, which gives
      // what scaleTint followed by blend would do to that sample.
      o[0] = uint8_t(div255(div255(uint32_t(sr / sa) * t.r) * alpha + o[0] * inv));
      o[1] = uint8_t(div255(div255(uint32_t(sg / sa) * t.g) * alpha + o[1] * inv));
      o[2] = uint8_t(div255(div255(uint32_t(sb / sa) * t.b) * alpha + o[2] * inv));
      o[3] = uint8_t(alpha + div255(o[3] * inv));
    }
  }
}

void Painter::placeholder(const Quad& quad, const std::string& name, engine::Color tint) {
  // A picture that cannot be shown: its rectangle in its tint, framed, with the sprite's name.
  fill(quad, {tint.r, tint.g, tint.b, tint.a * 0.6f});
  // The frame follows the bounding box, so it stays upright even around a turned quad.
  engine::Rect b = boundsOf(quad);
  engine::Color frame{tint.r * 0.5f, tint.g * 0.5f, tint.b * 0.5f, tint.a};
  // Four hundredths of the shorter side, but at least 1: a 200 x 100 box gets a frame 4 thick.
  float w = std::max(1.f, std::min(b.width, b.height) * 0.04f);
  fill(quadFromRect({b.x, b.y, b.width, w}), frame);
  fill(quadFromRect({b.x, b.yMax() - w, b.width, w}), frame);
  // The side bars fit between the top and bottom ones, so the corners of a translucent frame are
  // not blended twice.
  fill(quadFromRect({b.x, b.y + w, w, b.height - 2 * w}), frame);
  fill(quadFromRect({b.xMax() - w, b.y + w, w, b.height - 2 * w}), frame);
  if (name.empty()) return;
  TextStyle style;
  style.fontSize = std::clamp(b.height * 0.3f, 8.f, 32.f);
  style.richText = false;
  style.horizontal = HorizontalAlign::Center;
  style.vertical = VerticalAlign::Middle;
  // Brightness of the tint decides the name's colour: pure green at 0.59 gets black text, pure red
  // at 0.3 gets white.
  float lum = 0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b;
  text(quad, name, style, lum > 0.5f ? engine::Color::black() : engine::Color::white());
}

// Lays the text out in target pixels, so glyphs are rendered at their final size and not stretched
// afterwards. The quad's upright bounds serve as the box, so text does not turn with its quad.
void Painter::text(const Quad& quad, const std::string& content, const TextStyle& style,
                   engine::Color color) {
  engine::Rect b = boundsOf(quad);
  engine::Vec2 tl = toTarget({b.x, b.y});
  engine::Rect box{tl.x, tl.y, b.width * scale_, b.height * scale_};
  TextBlock block = layoutText(fonts_, content, style, color, scale_, box);
  for (const PlacedText& p : block.pieces)
    textRun({p.x, p.y}, p.text, p.pixelSize, p.bold, p.italic, p.color);
}

void Painter::textRun(engine::Vec2 at, const std::string& content, int pixelSize, bool bold, bool italic,
                      engine::Color color) {
  Source source;
  if (!textSource(content, pixelSize, bold, italic, source)) return;
  float w = float(source.surface->w), h = float(source.surface->h);
  // Source and target have the same whole-pixel size and the corner is rounded, so pixels map one
  // to one and glyph edges are not smeared. The tint gives the white glyphs their colour here.
  blit(source, {0, 0, w, h}, {std::round(at.x), std::round(at.y), w, h}, color);
}

// Returns a software renderer for the current target, or null if SDL cannot make one. A renderer
// is tied to its surface and textures to their renderer, so a change of target discards them all.
SDL_Renderer* Painter::geometryRenderer() {
  if (geometry_ && geometryTarget_ == target_) return geometry_;
  for (auto& [k, t] : geometryTextures_) SDL_DestroyTexture(t);
  geometryTextures_.clear();
  if (geometry_) SDL_DestroyRenderer(geometry_);
  geometry_ = SDL_CreateSoftwareRenderer(target_);
  geometryTarget_ = target_;
  return geometry_;
}

// Call this after geometryRenderer has succeeded, since it creates textures on that renderer. When
// the table is full it is emptied completely, and textures still in use are made again on demand.
SDL_Texture* Painter::geometryTexture(const Source& source) {
  if (auto it = geometryTextures_.find(source.key); it != geometryTextures_.end()) return it->second;
  if (geometryTextures_.size() >= kMaxGeometryTextures) {
    for (auto& [k, t] : geometryTextures_) SDL_DestroyTexture(t);
    geometryTextures_.clear();
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(geometry_, source.surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  geometryTextures_[source.key] = t;
  return t;
}

// Sorts the corners by height, then fills each row between the long edge a-c and whichever short
// edge the row meets. It writes alpha 255 without blending, so callers must pass opaque colours.
void Painter::fillFlatTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color color) {
  if (b.y < a.y) std::swap(a, b);
  if (c.y < a.y) std::swap(a, c);
  if (c.y < b.y) std::swap(b, c);
  // A triangle without height covers nothing, and the edge divisions need a height above zero.
  // Written with a negation, the test also turns away a NaN in either value.
  if (!(c.y > a.y)) return;
  const Rgba8 rgba = toRgba8(color);
  uint32_t word;
  const uint8_t bytes[4] = {rgba.r, rgba.g, rgba.b, 255};
  std::memcpy(&word, bytes, 4);
  auto edgeX = [](engine::Vec2 from, engine::Vec2 to, float y) {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
  };
  // A row counts when its centre lies between a.y and c.y, the lower end excluded. For a.y = 2.3
  // and c.y = 5.5, ceil(1.8) = 2 and ceil(5.0) = 5, so rows 2 to 4 are filled and row 5 is left to
  // a triangle below.
  const int y0 = std::max(clipY0_, int(std::ceil(a.y - 0.5f)));
  const int y1 = std::min(clipY1_, int(std::ceil(c.y - 0.5f)));
  for (int y = y0; y < y1; ++y) {
    const float centre = float(y) + 0.5f;
    float left = edgeX(a, c, centre);
    // Rows above b meet the edge a-b, the others b-c; each division is by a height above zero.
    float right = centre < b.y ? edgeX(a, b, centre) : edgeX(b, c, centre);
    if (right < left) std::swap(left, right);
    // Columns follow the same centre rule, so two triangles that share a slanted edge do not both
    // claim the pixels along it.
    const int x0 = std::max(clipX0_, int(std::ceil(left - 0.5f)));
    const int x1 = std::min(clipX1_, int(std::ceil(right - 0.5f)));
    if (x0 >= x1) continue;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                            size_t(y) * size_t(target_->pitch));
    std::fill(row + x0, row + x1, word);
  }
}

void Painter::triangles(const std::vector<Vertex>& vertices, const ImageSource& image) {
  // Flat-shaded opaque meshes are filled row by row here; SDL's software renderer walks every
  // triangle's bounding box, which is slow for the long slanted faces of a scene.
  const auto flat = [](const Vertex& a, const Vertex& b, const Vertex& c) {
    return a.color.a >= 1.f && a.color == b.color && a.color == c.color;
  };
  // A vertex count that is not a multiple of three goes to SDL instead of the row filler.
  bool allFlat = image.empty() && vertices.size() % 3 == 0;
  for (size_t i = 0; allFlat && i + 2 < vertices.size(); i += 3)
    allFlat = flat(vertices[i], vertices[i + 1], vertices[i + 2]);
  if (allFlat) {
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
      fillFlatTriangle(toTarget(vertices[i].position), toTarget(vertices[i + 1].position),
                       toTarget(vertices[i + 2].position), vertices[i].color);
    return;
  }
  SDL_Renderer* r = geometryRenderer();
  if (!r) return;
  SDL_Texture* texture = nullptr;
  Source source;
  // If the image cannot be read, texture stays null and the triangles are drawn in their plain
  // vertex colours.
  if (!image.empty() && sourceFor(image, source)) texture = geometryTexture(source);
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  for (const Vertex& x : vertices) {
    engine::Vec2 p = toTarget(x.position);
    v.push_back({{p.x, p.y}, toSdl(x.color), {x.uv.x, x.uv.y}});
  }
  // The SDL renderer has a clip of its own, so the painter's edges are handed over for this draw.
  SDL_Rect clip{clipX0_, clipY0_, std::max(0, clipX1_ - clipX0_), std::max(0, clipY1_ - clipY0_)};
  if (clip.w == 0 || clip.h == 0) return;
  SDL_RenderSetClipRect(r, &clip);
  // Opaque flat triangles (meshes) need no blending, and the software renderer fills them a span
  // at a time without it.
  bool opaque =
      !texture && std::all_of(v.begin(), v.end(), [](const SDL_Vertex& x) { return x.color.a == 255; });
  SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r, texture, v.data(), int(v.size()), nullptr, 0);
  // SDL queues geometry. Flushing puts it on the surface before later commands write pixels there
  // directly, and before a full texture table is emptied.
  SDL_RenderFlush(r);
  // The software renderer works on the same surface and may have changed its clip rectangle, so
  // the painter's is set again.
  applyClip();
}

// A new clip is cut to the one it sits in, so nesting can shrink the visible part but not widen
// it. The stack holds unrounded target coordinates; rounding is left to applyClip.
void Painter::pushClip(engine::Rect clip) {
  engine::Vec2 a = toTarget({clip.x, clip.y});
  engine::Rect r{a.x, a.y, clip.width * scale_, clip.height * scale_};
  clips_.push_back(intersect(clips_.empty() ? area_ : clips_.back(), r));
  applyClip();
}

void Painter::popClip() {
  // A pop without a matching push is ignored, and the whole picture area stays in force.
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

// Turns the innermost clip into whole pixels and keeps 0 <= clipX0_ <= clipX1_ <= width, and the
// same for y. The pixel loops rely on this to stay inside the surface. The low edges are set first
// because they bound the high ones, so an off-screen clip becomes empty and not inverted.
void Painter::applyClip() {
  engine::Rect r = clips_.empty() ? area_ : clips_.back();
  clipX0_ = std::clamp(int(std::lround(r.x)), 0, target_->w);
  clipY0_ = std::clamp(int(std::lround(r.y)), 0, target_->h);
  clipX1_ = std::clamp(int(std::lround(r.xMax())), clipX0_, target_->w);
  clipY1_ = std::clamp(int(std::lround(r.yMax())), clipY0_, target_->h);
  SDL_Rect rect{clipX0_, clipY0_, clipX1_ - clipX0_, clipY1_ - clipY0_};
  SDL_SetClipRect(target_, &rect);
}

// Gives the pixels and a cache key for an image, preferring a live texture to a sprite. The
// surface remains the property of raws_ or the image library, so callers must not free it.
bool Painter::sourceFor(const ImageSource& image, Source& out) {
  if (const engine::Texture* live = image.texture.get()) {
    const engine::Texture& tex = *live;
    uint64_t digest = image.textureDigest ? image.textureDigest : textureDigest(tex);
    Owned& o = raws_[&tex];
    // Entries are found by the texture's address, so changed pixels, or a different texture at a
    // reused address, are noticed through the digest and the size. A surface of the right size is
    // refilled in place.
    if (!o.surface || o.digest != digest || o.surface->w != tex.width() || o.surface->h != tex.height()) {
      if (o.surface && (o.surface->w != tex.width() || o.surface->h != tex.height())) {
        SDL_FreeSurface(o.surface);
        o.surface = nullptr;
      }
      if (!o.surface) o.surface = rgbaSurface(tex.width(), tex.height());
      if (!o.surface) return false;
      for (int y = 0; y < tex.height(); ++y)
        std::memcpy(static_cast<uint8_t*>(o.surface->pixels) + size_t(y) * size_t(o.surface->pitch),
                    tex.pixel(0, y), size_t(tex.width()) * 4);
      o.digest = digest;
    }
    o.lastUsed = paints_;
    char key[64];
    // With the digest in the key, changed pixels lead to a new scaled picture, while the outdated
    // ones fall out of use and age away.
    std::snprintf(key, sizeof key, "raw:%p:%016llx", static_cast<const void*>(&tex),
                  (unsigned long long)digest);
    out = {o.surface, key};
    return true;
  }
  if (!image.sprite) return false;
  SDL_Surface* s = images_.surface(*image.sprite);
  if (!s) return false;
  out = {s, "sprite:" + ImageLibrary::keyOf(*image.sprite)};
  return true;
}

// Renders a string once for a given size and style. The colour is missing from the key because
// glyphs are drawn white and tinted later, though each tint then has its own scaled entry.
bool Painter::textSource(const std::string& content, int pixelSize, bool bold, bool italic, Source& out) {
  std::string key = "text:" + std::to_string(pixelSize) + (bold ? "b" : "-") + (italic ? "i" : "-") + content;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Owned o;
    if (TTF_Font* font = fonts_.font(pixelSize, bold, italic)) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, content.c_str(), SDL_Color{255, 255, 255, 255})) {
        o.surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
      }
    }
    // A failed rendering is stored as well, so the same string is not tried again until its entry
    // is evicted.
    it = texts_.emplace(key, o).first;
  }
  it->second.lastUsed = paints_;
  if (!it->second.surface) return false;
  out = {it->second.surface, it->first};
  return true;
}

// Frees what has not been used lately: first scaled pictures by age, then more of them by size if
// needed, then text and texture copies by age.
void Painter::evict() {
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (paints_ - it->second.lastUsed > kKeepScaledPaints) {
      cachedBytes_ -= it->second.bytes;
      SDL_FreeSurface(it->second.surface);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  if (cachedBytes_ > kTrimCachedBytes) {
    // Still too much (a long animation through many sizes): the least recently used go first.
    std::vector<std::pair<uint64_t, std::string>> order;
    // The keys are copied out because the cache is not ordered by last use; sorting the pairs puts
    // the oldest paint first.
    for (auto& [k, s] : scaled_) order.push_back({s.lastUsed, k});
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
      // Trimming stops as soon as the total fits. If one paint alone exceeds the limit, even
      // pictures it has just drawn can go.
      if (cachedBytes_ <= kTrimCachedBytes) break;
      auto it = scaled_.find(k);
      cachedBytes_ -= it->second.bytes;
      SDL_FreeSurface(it->second.surface);
      scaled_.erase(it);
    }
  }
  for (auto* cache : {&texts_})
    for (auto it = cache->begin(); it != cache->end();) {
      if (paints_ - it->second.lastUsed > kKeepTextPaints) {
        if (it->second.surface) SDL_FreeSurface(it->second.surface);
        it = cache->erase(it);
      } else {
        ++it;
      }
    }
  // Copies are dropped by age alone, without touching the texture itself, which may be gone by
  // now; its address serves merely as a key.
  for (auto it = raws_.begin(); it != raws_.end();) {
    if (paints_ - it->second.lastUsed > kKeepTextPaints) {
      SDL_FreeSurface(it->second.surface);
      it = raws_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace backend
