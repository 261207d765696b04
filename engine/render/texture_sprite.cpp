// Sprites over whole textures.
#include "engine/render/texture_sprite.h"

namespace engine {

std::shared_ptr<const Sprite> createSprite(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name();
  sprite->width = texture->width();
  sprite->height = texture->height();
  // Moved last, because the lines above still read the name and size through this pointer, which
  // is null after the move.
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace engine
