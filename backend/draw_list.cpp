// Building draw lists, and the geometry helpers the scene drawer and the painters share.
#include "backend/draw_list.h"

#include <cmath>
#include <cstring>

namespace backend {

// Builds the commands of a frame and the values they are compared by. The DrawList methods pack
// their arguments into a DrawCommand and append it, so commands keep the order of the calls; what
// would show nothing, such as a fully transparent fill or an empty text, is dropped on entry. For
// textures, imageOf() stores the result of textureDigest(), which lets two lists differ when only
// the pixels changed.
Quad quadFromRect(engine::Rect r) {
  return {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.width, r.y},
          engine::Vec2{r.x + r.width, r.y + r.height}, engine::Vec2{r.x, r.y + r.height}};
}

engine::Rect boundsOf(const Quad& q) {
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (const auto& p : q) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// The last two tests turn away mirrored or half-turned quads, whose edges are level too but run
// backwards: a top edge going from x 10 to x 0 fails.
bool isAxisAligned(const Quad& q) {
  constexpr float eps = 0.01f;
  return std::fabs(q[0].y - q[1].y) < eps && std::fabs(q[3].y - q[2].y) < eps &&
         std::fabs(q[0].x - q[3].x) < eps && std::fabs(q[1].x - q[2].x) < eps && q[1].x >= q[0].x &&
         q[3].y >= q[0].y;
}

void DrawList::fillRect(const Quad& quad, engine::Color color) {
  if (color.a <= 0) return;
  DrawCommand c;
  c.kind = DrawKind::Rect;
  c.quad = quad;
  c.color = color;
  commands_.push_back(std::move(c));
}

void DrawList::drawImage(const Quad& quad, ImageSource image, engine::Rect uv, engine::Color tint) {
  if (tint.a <= 0) return;
  DrawCommand c;
  c.kind = DrawKind::Image;
  c.quad = quad;
  c.image = std::move(image);
  c.uv = uv;
  c.color = tint;
  commands_.push_back(std::move(c));
}

void DrawList::drawText(const Quad& quad, std::string text, const TextStyle& style, engine::Color color) {
  if (color.a <= 0 || text.empty() || style.fontSize < 1) return;
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.quad = quad;
  c.text = std::move(text);
  c.style = style;
  c.color = color;
  commands_.push_back(std::move(c));
}

void DrawList::drawTextRun(engine::Vec2 topLeft, std::string text, float fontSize, bool bold, bool italic,
                           engine::Color color) {
  if (color.a <= 0 || text.empty() || fontSize <= 0) return;
  DrawCommand c;
  c.kind = DrawKind::TextRun;
  // The run's size is not known here, so all four corners hold its start and boundsOf() gives an
  // empty rectangle.
  c.quad = {topLeft, topLeft, topLeft, topLeft};
  c.text = std::move(text);
  c.style.fontSize = fontSize;
  c.style.bold = bold;
  c.style.italic = italic;
  c.style.richText = false;
  c.color = color;
  commands_.push_back(std::move(c));
}

void DrawList::drawTriangles(std::vector<Vertex> vertices, ImageSource image) {
  if (vertices.size() < 3) return;
  // Drops vertices that do not complete a triangle: 8 become 6.
  vertices.resize(vertices.size() / 3 * 3);
  DrawCommand c;
  c.kind = DrawKind::Triangles;
  c.vertices = std::move(vertices);
  c.image = std::move(image);
  commands_.push_back(std::move(c));
}

// Added even for an empty clip, since a skipped push would leave its popClip() to undo an outer
// one.
void DrawList::pushClip(engine::Rect clip) {
  DrawCommand c;
  c.kind = DrawKind::PushClip;
  c.clip = clip;
  commands_.push_back(std::move(c));
}

void DrawList::popClip() {
  DrawCommand c;
  c.kind = DrawKind::PopClip;
  commands_.push_back(std::move(c));
}

uint64_t textureDigest(const engine::Texture& texture) {
  // FNV-1a over 64-bit words: quick enough to run every frame on a camera-sized picture.
  const auto& px = texture.pixels();
  // The size goes into the seed, so a 2x8 and an 8x2 texture with the same bytes get different
  // digests.
  uint64_t h = 1469598103934665603ull ^ (uint64_t(texture.width()) << 32 | uint64_t(texture.height()));
  size_t words = px.size() / 8;
  const uint8_t* data = px.data();
  for (size_t i = 0; i < words; ++i) {
    uint64_t w;
    std::memcpy(&w, data + i * 8, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (size_t i = words * 8; i < px.size(); ++i) h = (h ^ data[i]) * 1099511628211ull;
  return h;
}

ImageSource imageOf(const engine::Sprite& sprite) {
  if (sprite.texture) {
    ImageSource source = imageOf(*sprite.texture);
    source.spriteName = sprite.name;
    return source;
  }
  // No digest here: such sprites compare by pointer and name.
  return {&sprite, sprite.name, nullptr, 0};
}

ImageSource imageOf(const engine::Texture& texture) {
  return {nullptr, texture.name(), &texture, textureDigest(texture)};
}

}  // namespace backend
