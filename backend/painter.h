// Turns a draw list into pixels through an SDL renderer (the window's, or a software renderer on an
// off-screen surface). Pictures, text and raw textures become renderer textures kept between frames;
// those unused for a while are let go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/draw_list.h"
#include "backend/font_library.h"
#include "backend/image_library.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace backend {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::filesystem::path assetsRoot);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Paints the list's screen scaled to fit `area` (target pixels), centred in it, over the list's
  // background. The rest of the target is left as it is.
  void paint(const DrawList& list, engine::Rect area);

  // The screen-to-target mapping of the last paint.
  float scale() const { return scale_; }
  engine::Vec2 offset() const { return offset_; }

  size_t cachedTextureCount() const { return sprites_.size() + raws_.size() + texts_.size(); }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t digest = 0;
    uint64_t lastUsed = 0;
  };

  engine::Vec2 toTarget(engine::Vec2 p) const { return {p.x * scale_ + offset_.x, p.y * scale_ + offset_.y}; }
  void fill(const Quad& quad, engine::Color color);
  void image(const DrawCommand& c);
  void placeholder(const Quad& quad, const std::string& name, engine::Color tint);
  void text(const Quad& quad, const std::string& text, const TextStyle& style, engine::Color color);
  void textRun(const DrawCommand& c);
  void triangles(const DrawCommand& c);
  void texturedQuad(SDL_Texture* texture, int texW, int texH, const Quad& quad, engine::Rect uv,
                    engine::Color tint);
  void pushClip(engine::Rect clip);
  void popClip();
  void applyClip();
  // The renderer texture of an image source, or null when it is missing.
  Cached* textureFor(const ImageSource& source);
  Cached* textTexture(const std::string& text, int pixelSize, bool bold, bool italic);
  void evictUnused();

  SDL_Renderer* renderer_;
  FontLibrary fonts_;
  ImageLibrary images_;
  std::unordered_map<std::string, Cached> sprites_;
  std::unordered_map<const engine::Texture*, Cached> raws_;
  std::unordered_map<std::string, Cached> texts_;
  uint64_t paints_ = 0;
  float scale_ = 1;
  engine::Vec2 offset_;
  engine::Rect area_;
  std::vector<engine::Rect> clips_;  // target pixels
};

}  // namespace backend
