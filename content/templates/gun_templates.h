// The mode-1 guns as template objects, one per gun of the picture table: "GunShooting/<Sprite>" is the
// gun (a root whose first child carries the GunAnimation, the recoiling body with its picture and the
// muzzle), "GunShooting/<Sprite>/Bullet" its shot object (the sound, the muzzle flash and the case).
// The guns are drawn in the world, 100 picture pixels to a unit.
#pragma once

#include <string>

namespace engine {
class Application;
}

namespace gunsim {

// "GunShooting/Viper9" for the sprite "Viper9": the template the catalogue's _gunPrefab names.
std::string GunTemplateName(const std::string& gunSprite);
std::string ShotTemplateName(const std::string& gunSprite);

void RegisterGunTemplates(engine::Application& app);

}  // namespace gunsim
