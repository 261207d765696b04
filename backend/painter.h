// Turns a draw list into pixels of a 32-bit RGBA surface (an off-screen picture or the window's
// canvas). Unrotated pictures and text are scaled and tinted once into a cache and then blended
// unscaled, their opaque runs copied row by row, which keeps a frame of a busy canvas cheap; what an
// opaque cover of the whole screen at the start of a list hides is not painted; rectangles are filled
// directly; rotated quads and triangles go through SDL's software renderer. Cached pictures unused
// for a while are let go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/draw_list.h"
#include "backend/font_library.h"
#include "backend/image_library.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace backend {

class Painter {
 public:
  explicit Painter(std::filesystem::path assetsRoot);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Paints the list's screen scaled to fit `area` of the target (a 32-bit RGBA surface), centred in
  // it, over the list's background. The rest of the target is left as it is.
  void paint(const DrawList& list, SDL_Surface* target, engine::Rect area);

  // The screen-to-target mapping of the last paint.
  float scale() const { return scale_; }
  engine::Vec2 offset() const { return offset_; }
  // Bytes held by scaled pictures (with their runs), and how many there are.
  size_t cachedBytes() const { return cachedBytes_; }
  size_t cachedCount() const { return scaled_.size(); }

 private:
  // A picture the painter can draw from: RGBA32 pixels it does not own.
  struct Source {
    SDL_Surface* surface = nullptr;
    std::string key;  // names the picture and its content
  };
  // A stretch of one row of a picture whose pixels are all opaque, or all partly see-through.
  // Fully transparent stretches have none.
  struct Run {
    enum Kind : uint8_t { Opaque, Translucent };
    uint32_t x = 0, length = 0;
    Kind kind = Opaque;
  };
  struct Scaled {
    SDL_Surface* surface = nullptr;
    uint64_t lastUsed = 0;
    // Its rows as runs, found once when the picture is made: opaque runs are copied whole and
    // transparent pixels are never visited. Row y's runs are runs[rowRuns[y] .. rowRuns[y + 1]).
    std::vector<Run> runs;
    std::vector<uint32_t> rowRuns;
    size_t bytes = 0;  // its pixels and runs
  };
  struct Owned {
    SDL_Surface* surface = nullptr;
    uint64_t digest = 0;
    uint64_t lastUsed = 0;
  };

  engine::Vec2 toTarget(engine::Vec2 p) const { return {p.x * scale_ + offset_.x, p.y * scale_ + offset_.y}; }
  void fill(const Quad& quad, engine::Color color);
  void fillPixels(const SDL_Rect& rect, engine::Color color);
  void image(const DrawCommand& c);
  void placeholder(const Quad& quad, const std::string& name, engine::Color tint);
  void text(const Quad& quad, const std::string& text, const TextStyle& style, engine::Color color);
  void textRun(engine::Vec2 topLeftTarget, const std::string& text, int pixelSize, bool bold, bool italic,
               engine::Color color);
  void triangles(const std::vector<Vertex>& vertices, const ImageSource& image);
  // One opaque triangle of one colour (target pixels), filled a row at a time inside the clip: a
  // pixel is covered when its centre is.
  void fillFlatTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color color);
  // Blends the source's uv part (fractions) onto a turned or sheared rectangle, sampled bilinearly and
  // tinted. SDL's software geometry faults on large textured triangles, so pictures go this way.
  void parallelogram(const Source& source, engine::Rect uv, const Quad& quad, engine::Color tint);
  // Blends the source's uv part, scaled to the target rectangle and tinted.
  void blit(const Source& source, engine::Rect uvPixels, engine::Rect targetRect, engine::Color tint);
  // The source's uv part scaled to the target rectangle and tinted, from the cache (made on a miss),
  // and where its top-left lands; none when nothing of it would show.
  const Scaled* scaledPicture(const Source& source, engine::Rect uvPixels, engine::Rect targetRect,
                              engine::Color tint, int& x, int& y);
  // An unturned picture command: its source, its uv part in source pixels and its target rectangle.
  bool straightImage(const DrawCommand& c, Source& source, engine::Rect& uvPixels, engine::Rect& targetRect);
  // The command paints an opaque fill or picture over the whole clip.
  bool hidesClip(const DrawCommand& c);
  void blend(const Scaled& picture, int x, int y);
  static void findRuns(Scaled& picture);
  void pushClip(engine::Rect clip);
  void popClip();
  void applyClip();
  bool sourceFor(const ImageSource& image, Source& out);
  bool textSource(const std::string& text, int pixelSize, bool bold, bool italic, Source& out);
  SDL_Renderer* geometryRenderer();
  SDL_Texture* geometryTexture(const Source& source);
  void evict();

  FontLibrary fonts_;
  ImageLibrary images_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* geometry_ = nullptr;  // on target_, made when a frame needs it
  SDL_Surface* geometryTarget_ = nullptr;
  std::unordered_map<std::string, SDL_Texture*> geometryTextures_;
  std::unordered_map<const engine::Texture*, Owned> raws_;
  std::unordered_map<std::string, Owned> texts_;
  std::unordered_map<std::string, Scaled> scaled_;
  size_t cachedBytes_ = 0;
  uint64_t paints_ = 0;
  float scale_ = 1;
  engine::Vec2 offset_;
  engine::Rect area_;
  std::vector<engine::Rect> clips_;  // target pixels
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
};

}  // namespace backend
