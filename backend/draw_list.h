// What one frame draws, as a flat list of commands in screen pixels (origin at the top-left, y down):
// the scene drawer fills it from the engine's scene model, a painter turns it into pixels. Two equal
// lists paint equal pixels, so the window skips frames whose list did not change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/texture.h"

namespace backend {

// Corners of a quad: top-left, top-right, bottom-right, bottom-left.
using Quad = std::array<engine::Vec2, 4>;

Quad quadFromRect(engine::Rect rect);
// The smallest axis-aligned rectangle holding the quad.
engine::Rect boundsOf(const Quad& quad);
// True when the quad is an unrotated rectangle (within a hundredth of a pixel).
bool isAxisAligned(const Quad& quad);

// A picture to draw: a sprite of the asset store (drawn from its file) or a CPU texture. The texture is
// held weakly, so a list kept after its frame (the picture the window shows) never reads one that is
// gone: it draws the placeholder instead. Sprites made at run time are drawn through their texture
// and leave `sprite` null, as they may go away with the image that showed them.
struct ImageSource {
  const engine::Sprite* sprite = nullptr;
  std::string spriteName;  // kept for the placeholder of a sprite that cannot be read
  engine::Ref<const engine::Texture> texture = nullptr;
  uint64_t textureDigest = 0;  // content of the texture when the list was made
  bool empty() const { return !sprite && !texture && spriteName.empty(); }
  bool operator==(const ImageSource&) const = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 36;  // screen pixels
  bool bold = false;
  bool italic = false;
  bool richText = true;
  bool wrap = true;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float lineSpacing = 1;
  bool operator==(const TextStyle&) const = default;
};

struct Vertex {
  engine::Vec2 position;
  engine::Color color;
  engine::Vec2 uv;  // 0..1 across the image, y down
  bool operator==(const Vertex&) const = default;
};

enum class DrawKind {
  Rect,       // a quad of one colour
  Image,      // a quad showing the uv part of an image, tinted
  Text,       // text laid out in the quad's bounds, tinted
  TextRun,    // one run of one style, its top-left corner at quad[0] (laid out by the caller)
  Triangles,  // a triangle list, coloured per vertex, textured when an image is given
  PushClip,   // later commands draw only inside `clip` (intersected with the clip already set)
  PopClip,
};

struct DrawCommand {
  DrawKind kind = DrawKind::Rect;
  Quad quad{};
  engine::Color color = engine::Color::white();
  ImageSource image;
  engine::Rect uv{0, 0, 1, 1};
  std::string text;
  TextStyle style;
  std::vector<Vertex> vertices;
  engine::Rect clip;
  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  // The screen the commands are laid out on, in pixels.
  DrawList(int width = 1080, int height = 1920) : width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  engine::Color background() const { return background_; }
  void setBackground(engine::Color color) { background_ = color; }

  void fillRect(const Quad& quad, engine::Color color);
  void drawImage(const Quad& quad, ImageSource image, engine::Rect uv, engine::Color tint);
  void drawText(const Quad& quad, std::string text, const TextStyle& style, engine::Color color);
  // A run already laid out: plain text of one size and weight whose box starts at topLeft.
  void drawTextRun(engine::Vec2 topLeft, std::string text, float fontSize, bool bold, bool italic,
                   engine::Color color);
  void drawTriangles(std::vector<Vertex> vertices, ImageSource image = {});
  void pushClip(engine::Rect clip);
  void popClip();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  size_t size() const { return commands_.size(); }
  void clear() { commands_.clear(); }
  bool operator==(const DrawList&) const = default;

 private:
  int width_;
  int height_;
  engine::Color background_ = engine::Color::black();
  std::vector<DrawCommand> commands_;
};

// A digest of a texture's pixels, so a list notices a texture whose content changed.
uint64_t textureDigest(const engine::Texture& texture);
// The picture of a sprite: its texture when it was made from one, else its file through the asset store.
ImageSource imageOf(const engine::Sprite& sprite);
// The picture of a texture, named after it.
ImageSource imageOf(const engine::Texture& texture);

}  // namespace backend
