// The pictures of the home screen and mode 1, registered by name with their pixel sizes: the screens'
// own icons (SVGs under assets/ui/), every gun's tile icon under the catalogue's sprite name, and each
// mode-1 gun's body, muzzle flash, spent case and bullet-row round (under assets/guns/, written by
// tools/make_gun_art.py).
#pragma once

#include <string>

namespace engine {
class Assets;
}

namespace gunsim {

namespace game_sprites {
inline constexpr const char* kTile = "ui/tile";
inline constexpr const char* kGear = "ui/gear";
inline constexpr const char* kBack = "ui/back";
inline constexpr const char* kAdBadge = "ui/ad_badge";
inline constexpr const char* kBulletGlyph = "ui/bullet_glyph";
inline constexpr const char* kModeSingle = "ui/mode_single";
inline constexpr const char* kModeBurst = "ui/mode_burst";
inline constexpr const char* kModeAuto = "ui/mode_auto";
inline constexpr const char* kModeShake = "ui/mode_shake";
inline constexpr const char* kSwipe = "ui/swipe";
inline constexpr const char* kCrosshair = "ui/crosshair";

// Pixel size of every tile icon.
inline constexpr int kIconWidth = 400;
inline constexpr int kIconHeight = 200;

// A gun's body is drawn at this fraction of its picture's size: no catalogue shows a gun larger than
// that, and the backend's turned pictures (a gun in its recoil) stay well inside the size it draws
// without faults. The gun's template scales the picture back up.
inline constexpr float kBodyRaster = 0.6f;

// The parts of a mode-1 gun's pictures.
enum class GunPart { Body, Flash, Shell, Bullet };
// The registered name of one part of a mode-1 gun's pictures ("guns/viper9/body").
std::string GunPicture(const std::string& gunSprite, GunPart part);
}  // namespace game_sprites

// Registers the screens' icons, the tile icons of the three catalogues and the mode-1 guns' pictures
// (their sizes from assets/guns/mode1_guns.json).
void RegisterGameSprites(engine::Assets& assets);

}  // namespace gunsim
