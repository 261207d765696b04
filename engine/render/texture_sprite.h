// Sprites made at run time from a whole texture (a picture that arrived over the network, a resized
// copy): the sprite covers every pixel, its pivot is the centre, and it keeps the texture alive.
#pragma once

#include <memory>

#include "engine/core/assets.h"
#include "engine/core/texture.h"

namespace engine {

// A sprite named after the texture and sized to it at this moment (a later resize of the texture does
// not change the sprite's size, as the picture's rectangle is fixed when the sprite is made). Null for
// a null texture.
std::shared_ptr<const Sprite> createSprite(std::shared_ptr<Texture> texture);

}  // namespace engine
