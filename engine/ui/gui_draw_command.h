// One thing the immediate-mode GUI draws this frame, for the backend: a picture or a label in a pixel
// rectangle measured from the screen's top-left corner (x, y of that corner, then width and height).
#pragma once

#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/texture.h"

namespace engine {

enum class GuiDrawKind { Picture, Label };

struct GuiDrawCommand {
  GuiDrawKind kind = GuiDrawKind::Picture;
  Rect rect;
  // The picture: a sprite (from the asset store, or made from a texture) or a texture; a picture
  // whose texture is gone draws nothing. The sprite is a copy (it shares a made sprite's texture), so
  // a sprite dropped by the game after the pass cannot dangle here.
  std::optional<Sprite> sprite;
  Ref<const Texture> texture;
  // The label's text, drawn in the backend's default label style.
  std::string text;
};

}  // namespace engine
