// Drawing commands with SDL's renderer: fast paths for unrotated rectangles and pictures, triangle
// geometry for everything else.
#include "backend/painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "backend/text_layout.h"

namespace backend {
namespace {

constexpr uint64_t kKeepUnusedPaints = 300;

Uint8 toByte(float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
SDL_Color toSdl(engine::Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

SDL_Texture* uploadRgba(SDL_Renderer* renderer, const void* pixels, int width, int height, int pitch) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels, pitch);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

engine::Rect intersect(engine::Rect a, engine::Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path assetsRoot)
    : renderer_(renderer), images_(std::move(assetsRoot)) {}

Painter::~Painter() {
  for (auto* cache : {&sprites_, &texts_})
    for (auto& [k, c] : *cache)
      if (c.texture) SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : raws_)
    if (c.texture) SDL_DestroyTexture(c.texture);
}

void Painter::paint(const DrawList& list, engine::Rect area) {
  ++paints_;
  float sx = area.width / float(std::max(1, list.width())),
        sy = area.height / float(std::max(1, list.height()));
  scale_ = std::min(sx, sy);
  offset_ = {area.x + (area.width - scale_ * float(list.width())) / 2,
             area.y + (area.height - scale_ * float(list.height())) / 2};
  area_ = {offset_.x, offset_.y, scale_ * float(list.width()), scale_ * float(list.height())};
  clips_.clear();
  applyClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Color bg = toSdl(list.background());
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_FRect all{area_.x, area_.y, area_.width, area_.height};
  SDL_RenderFillRectF(renderer_, &all);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list.commands()) {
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
        textRun(c);
        break;
      case DrawKind::Triangles:
        triangles(c);
        break;
      case DrawKind::PushClip:
        pushClip(c.clip);
        break;
      case DrawKind::PopClip:
        popClip();
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (paints_ % 60 == 0) evictUnused();
}

void Painter::fill(const Quad& quad, engine::Color color) {
  SDL_Color c = toSdl(color);
  if (isAxisAligned(quad)) {
    engine::Vec2 a = toTarget(quad[0]), b = toTarget(quad[2]);
    SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    engine::Vec2 p = toTarget(quad[size_t(i)]);
    v[i] = {{p.x, p.y}, c, {0, 0}};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Painter::image(const DrawCommand& c) {
  Cached* t = textureFor(c.image);
  if (!t) {
    placeholder(c.quad, c.image.sprite ? c.image.sprite->name : c.image.spriteName, c.color);
    return;
  }
  texturedQuad(t->texture, t->width, t->height, c.quad, c.uv, c.color);
}

void Painter::texturedQuad(SDL_Texture* texture, int texW, int texH, const Quad& quad, engine::Rect uv,
                           engine::Color tint) {
  SDL_Color c = toSdl(tint);
  if (isAxisAligned(quad)) {
    engine::Vec2 a = toTarget(quad[0]), b = toTarget(quad[2]);
    SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
    int flip = SDL_FLIP_NONE;
    engine::Rect u = uv;
    if (u.width < 0) u.x += u.width, u.width = -u.width, flip |= SDL_FLIP_HORIZONTAL;
    if (u.height < 0) u.y += u.height, u.height = -u.height, flip |= SDL_FLIP_VERTICAL;
    SDL_Rect src{int(std::lround(u.x * float(texW))), int(std::lround(u.y * float(texH))),
                 std::max(1, int(std::lround(u.width * float(texW)))),
                 std::max(1, int(std::lround(u.height * float(texH))))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }
  const engine::Vec2 uvs[4] = {
      {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    engine::Vec2 p = toTarget(quad[size_t(i)]);
    v[i] = {{p.x, p.y}, c, {uvs[i].x, uvs[i].y}};
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void Painter::placeholder(const Quad& quad, const std::string& name, engine::Color tint) {
  // A picture that cannot be shown: its rectangle in its tint, framed, with the sprite's name.
  fill(quad, {tint.r, tint.g, tint.b, tint.a * 0.6f});
  engine::Rect b = boundsOf(quad);
  engine::Color frame{tint.r * 0.5f, tint.g * 0.5f, tint.b * 0.5f, tint.a};
  float w = std::max(1.f, std::min(b.width, b.height) * 0.04f);
  fill(quadFromRect({b.x, b.y, b.width, w}), frame);
  fill(quadFromRect({b.x, b.yMax() - w, b.width, w}), frame);
  fill(quadFromRect({b.x, b.y, w, b.height}), frame);
  fill(quadFromRect({b.xMax() - w, b.y, w, b.height}), frame);
  if (name.empty()) return;
  TextStyle style;
  style.fontSize = std::clamp(b.height * 0.3f, 8.f, 32.f);
  style.richText = false;
  style.horizontal = HorizontalAlign::Center;
  style.vertical = VerticalAlign::Middle;
  float lum = 0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b;
  text(quad, name, style, lum > 0.5f ? engine::Color::black() : engine::Color::white());
}

void Painter::text(const Quad& quad, const std::string& content, const TextStyle& style,
                   engine::Color color) {
  engine::Rect b = boundsOf(quad);
  engine::Vec2 tl = toTarget({b.x, b.y});
  engine::Rect box{tl.x, tl.y, b.width * scale_, b.height * scale_};
  TextBlock block = layoutText(fonts_, content, style, color, scale_, box);
  for (const PlacedText& p : block.pieces) {
    Cached* t = textTexture(p.text, p.pixelSize, p.bold, p.italic);
    if (!t) continue;
    SDL_Color c = toSdl(p.color);
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    SDL_FRect dst{p.x, p.y, float(t->width), float(t->height)};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
  }
}

void Painter::textRun(const DrawCommand& c) {
  int px = std::max(1, int(std::lround(c.style.fontSize * scale_)));
  Cached* t = textTexture(c.text, px, c.style.bold, c.style.italic);
  if (!t) return;
  SDL_Color color = toSdl(c.color);
  SDL_SetTextureColorMod(t->texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(t->texture, color.a);
  engine::Vec2 p = toTarget(c.quad[0]);
  SDL_FRect dst{std::round(p.x), std::round(p.y), float(t->width), float(t->height)};
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

void Painter::triangles(const DrawCommand& c) {
  SDL_Texture* texture = nullptr;
  if (!c.image.empty()) {
    Cached* t = textureFor(c.image);
    if (t) {
      texture = t->texture;
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
  }
  std::vector<SDL_Vertex> v;
  v.reserve(c.vertices.size());
  for (const Vertex& x : c.vertices) {
    engine::Vec2 p = toTarget(x.position);
    v.push_back({{p.x, p.y}, toSdl(x.color), {x.uv.x, x.uv.y}});
  }
  SDL_RenderGeometry(renderer_, texture, v.data(), int(v.size()), nullptr, 0);
}

void Painter::pushClip(engine::Rect clip) {
  engine::Vec2 a = toTarget({clip.x, clip.y});
  engine::Rect r{a.x, a.y, clip.width * scale_, clip.height * scale_};
  clips_.push_back(intersect(clips_.empty() ? area_ : clips_.back(), r));
  applyClip();
}

void Painter::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

void Painter::applyClip() {
  engine::Rect r = clips_.empty() ? area_ : clips_.back();
  int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
  int x1 = int(std::ceil(r.xMax())), y1 = int(std::ceil(r.yMax()));
  SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};  // an empty clip shows nothing
  SDL_RenderSetClipRect(renderer_, &rect);
}

Painter::Cached* Painter::textureFor(const ImageSource& source) {
  if (source.texture) {
    const engine::Texture& tex = *source.texture;
    Cached& c = raws_[&tex];
    uint64_t digest = source.textureDigest ? source.textureDigest : textureDigest(tex);
    if (!c.texture || c.digest != digest || c.width != tex.width() || c.height != tex.height()) {
      if (c.texture && (c.width != tex.width() || c.height != tex.height())) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
      }
      if (!c.texture)
        c.texture = uploadRgba(renderer_, tex.pixels().data(), tex.width(), tex.height(), tex.width() * 4);
      else
        SDL_UpdateTexture(c.texture, nullptr, tex.pixels().data(), tex.width() * 4);
      if (c.texture) SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
      c.width = tex.width(), c.height = tex.height(), c.digest = digest;
    }
    c.lastUsed = paints_;
    return c.texture ? &c : nullptr;
  }
  if (!source.sprite) return nullptr;
  std::string key = ImageLibrary::keyOf(*source.sprite);
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    Cached c;
    if (SDL_Surface* s = images_.surface(*source.sprite)) {
      c.texture = uploadRgba(renderer_, s->pixels, s->w, s->h, s->pitch);
      if (c.texture) SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
      c.width = s->w, c.height = s->h;
    }
    it = sprites_.emplace(key, c).first;
  }
  it->second.lastUsed = paints_;
  return it->second.texture ? &it->second : nullptr;
}

Painter::Cached* Painter::textTexture(const std::string& text, int pixelSize, bool bold, bool italic) {
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "-") + (italic ? "i" : "-") + text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Cached c;
    if (TTF_Font* font = fonts_.font(pixelSize, bold, italic)) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        c.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        c.width = s->w, c.height = s->h;
        SDL_FreeSurface(s);
      }
    }
    it = texts_.emplace(std::move(key), c).first;
  }
  it->second.lastUsed = paints_;
  return it->second.texture ? &it->second : nullptr;
}

void Painter::evictUnused() {
  auto sweep = [this](auto& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (paints_ - it->second.lastUsed > kKeepUnusedPaints) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(sprites_);
  sweep(raws_);
  sweep(texts_);
}

}  // namespace backend
