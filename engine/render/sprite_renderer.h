// A sprite drawn in the world: the picture, a tint, a draw mode (simple, sliced or tiled) with its drawn
// size, flips and a sorting order among sprites.
#pragma once

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Component {
 public:
  // World units per sprite pixel are 1 / kPixelsPerUnit.
  static constexpr float kPixelsPerUnit = 100;

  const Sprite* sprite() const { return sprite_; }
  void setSprite(const Sprite* sprite) { sprite_ = sprite; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  SpriteDrawMode drawMode() const { return drawMode_; }
  // Leaving simple mode starts the drawn size at the sprite's own size.
  void setDrawMode(SpriteDrawMode mode);
  // The drawn size in world units: the sprite's own size in simple mode, the set size otherwise.
  Vec2 size() const;
  // Takes effect in sliced and tiled mode (in simple mode it is kept for later).
  void setSize(Vec2 size) { size_ = size; }
  // The sprite's own size in world units (zero without a sprite).
  Vec2 naturalSize() const;

  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) { flipY_ = flip; }
  // Higher orders draw in front.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

 private:
  const Sprite* sprite_ = nullptr;
  Color color_ = Color::white();
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vec2 size_{};
  bool flipX_ = false;
  bool flipY_ = false;
  int sortingOrder_ = 0;
};

}  // namespace engine
