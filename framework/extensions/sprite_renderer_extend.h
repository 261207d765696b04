// SpriteRendererExtend: resizing sliced or tiled sprites.
#pragma once

#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
}

namespace gunsim {

class SpriteRendererExtend {
 public:
  SpriteRendererExtend() = delete;

  // Switches the sprite to sliced unless it is sliced already (a tiled one becomes sliced), then
  // sets the drawn size.
  static void SetSize(engine::SpriteRenderer& spriteRenderer, engine::Vec2 size);
  static void SetSize(engine::SpriteRenderer& spriteRenderer, float x, float y);
  // Switches a simple sprite to tiled (sliced and tiled stay), then sets the width, keeping the height.
  static void SetSizeX(engine::SpriteRenderer& spriteRenderer, float x);
  // The same for the height, keeping the width.
  static void SetSizeY(engine::SpriteRenderer& spriteRenderer, float y);
};

}  // namespace gunsim
