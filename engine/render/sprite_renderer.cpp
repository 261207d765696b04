// Sprite renderer sizes.
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::setDrawMode(SpriteDrawMode mode) {
  // A 200 x 100 pixel sprite starts at 2 x 1 units; switching between sliced and tiled keeps the
  // size already set.
  if (drawMode_ == SpriteDrawMode::Simple && mode != SpriteDrawMode::Simple) size_ = naturalSize();
  drawMode_ = mode;
}

Vec2 SpriteRenderer::size() const { return drawMode_ == SpriteDrawMode::Simple ? naturalSize() : size_; }

Vec2 SpriteRenderer::naturalSize() const {
  if (!sprite_) return {};
  return {float(sprite_->width) / kPixelsPerUnit, float(sprite_->height) / kPixelsPerUnit};
}

}  // namespace engine
