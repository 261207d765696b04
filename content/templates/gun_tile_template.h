// The home screen's gun tile as a template object: a card with the gun's name, its icon, the magazine
// block (a round and the magazine size) and, while the gun still needs ads, the ads badge with the
// unlock counter. The card's button is bound to the tile's OnSelect in the template.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kGunTileTemplate = "UISelectGun";
// Tiles sit two to a row: wide enough for the longest gun names at the tile-name size.
inline constexpr engine::Vec2 kGunTileSize{465, 500};

engine::SceneObject* BuildGunTile(engine::Application& app);

}  // namespace gunsim
