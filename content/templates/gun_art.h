// What the game needs to know of a mode-1 gun's pictures: their pixel sizes and, on the body, the
// muzzle, the ejection port, the grip the recoil turns about and the centre the gun is shown around
// (pixels, y down), as
// tools/make_gun_art.py writes them to assets/guns/mode1_guns.json.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Assets;
}

namespace gunsim {

struct GunArt {
  std::string sprite;  // the catalogue's sprite name ("Viper9")
  engine::Vec2 body, flash, shell, bullet;
  engine::Vec2 muzzle, port, grip;
  engine::Vec2 centre;  // the point placed where the catalogue puts the gun
};

inline constexpr const char* kGunArtAsset = "guns/mode1_guns";

// Every gun of the table, in its order; an unreadable table is logged and gives none.
std::vector<GunArt> LoadGunArt(const engine::Assets& assets);

}  // namespace gunsim
