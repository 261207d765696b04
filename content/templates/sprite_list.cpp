// Registering a list of pictures.
#include "content/templates/sprite_list.h"

#include "engine/core/assets.h"

namespace gunsim {

// Copies each entry into a new engine::Sprite and registers it in list order, spreading the single
// border number over every side; an empty list registers nothing.
void RegisterSpriteList(engine::Assets& assets, std::span<const SpriteEntry> entries) {
  for (const SpriteEntry& entry : entries) {
    engine::Sprite sprite;
    sprite.name = entry.name;
    sprite.width = entry.width;
    sprite.height = entry.height;
    sprite.file = entry.file;
    for (float& side : sprite.border) side = entry.border;
    assets.registerSprite(sprite);
  }
}

}  // namespace gunsim
