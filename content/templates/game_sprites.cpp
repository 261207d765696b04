// The picture list of the home screen and mode 1.
#include "content/templates/game_sprites.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <utility>

#include "content/templates/gun_art.h"
#include "content/templates/sprite_list.h"
#include "engine/core/assets.h"

namespace gunsim {
namespace {

// Registers the screens' icons from a fixed table, then the pictures known only at run time: tile
// icons found by listing a folder, and four parts for each gun that LoadGunArt returns. GunPicture
// makes both the registered name and the file path of a part, so code that looks a part up must
// build its name the same way.
std::string Lower(std::string text) {
  // The cast matters: std::tolower is undefined for a negative char other than EOF.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// One picture whose name and file are made at run time.
void Register(engine::Assets& assets, const std::string& name, engine::Vec2 size, const std::string& file) {
  // The entry holds bare pointers into the two strings, so it must not outlive them. Fractions of
  // a pixel are cut off: a size of 199.8 becomes 199.
  const SpriteEntry entry{name.c_str(), int(size.x), int(size.y), file.c_str()};
  RegisterSpriteList(assets, {&entry, 1});
}

const char* PartFile(game_sprites::GunPart part) {
  switch (part) {
    case game_sprites::GunPart::Body:
      return "body";
    case game_sprites::GunPart::Flash:
      return "flash";
    case game_sprites::GunPart::Shell:
      return "shell";
    case game_sprites::GunPart::Bullet:
      return "bullet";
  }
  // Reached only by a value outside the four enumerators.
  return "body";
}

}  // namespace

std::string game_sprites::GunPicture(const std::string& gunSprite, GunPart part) {
  // "KestrelP45" with Flash gives "guns/kestrelp45/flash". The folders under guns/ must therefore
  // be in lower case where file names are case-sensitive.
  return "guns/" + Lower(gunSprite) + "/" + PartFile(part);
}

void RegisterGameSprites(engine::Assets& assets) {
  using namespace game_sprites;
  static const SpriteEntry kScreenIcons[] = {
      {kTile, 128, 128, "ui/tile.svg", 44},
      {kGear, 120, 120, "ui/gear.svg"},
      {kBack, 120, 120, "ui/back.svg"},
      {kAdBadge, 120, 120, "ui/ad_badge.svg"},
      {kBulletGlyph, 48, 96, "ui/bullet_glyph.svg"},
      {kModeSingle, 120, 120, "ui/mode_single.svg"},
      {kModeBurst, 120, 120, "ui/mode_burst.svg"},
      {kModeAuto, 120, 120, "ui/mode_auto.svg"},
      {kModeShake, 120, 120, "ui/mode_shake.svg"},
      {kSwipe, 360, 120, "ui/swipe.svg"},
      {kCrosshair, 160, 160, "ui/crosshair.svg"},
  };
  RegisterSpriteList(assets, kScreenIcons);

  // Tile icons: every SVG under guns/icons, named as the catalogues name the gun's sprite.
  std::error_code error;
  // A missing folder leaves the loop empty instead of throwing. Unlike the parts below, a tile
  // icon keeps the letter case of its file name, which has to match the catalogue's sprite name
  // exactly.
  for (const auto& entry : std::filesystem::directory_iterator(assets.root() / "guns" / "icons", error))
    if (entry.path().extension() == ".svg")
      Register(assets, entry.path().stem().string(), {float(kIconWidth), float(kIconHeight)},
               "guns/icons/" + entry.path().filename().string());
  for (const GunArt& gun : LoadGunArt(assets)) {
    // Only the body is reduced: a 500 x 200 body is registered as 300 x 120, while the other three
    // parts keep the table's sizes.
    const std::pair<GunPart, engine::Vec2> parts[] = {{GunPart::Body, gun.body * kBodyRaster},
                                                      {GunPart::Flash, gun.flash},
                                                      {GunPart::Shell, gun.shell},
                                                      {GunPart::Bullet, gun.bullet}};
    for (const auto& [part, size] : parts)
      Register(assets, GunPicture(gun.sprite, part), size, GunPicture(gun.sprite, part) + ".svg");
  }
}

}  // namespace gunsim
