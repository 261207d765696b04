// Reading the table of the mode-1 guns' pictures.
#include "content/templates/gun_art.h"

#include <exception>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace gunsim {
namespace {

// Turns the JSON table into GunArt records, one per key, with each measure read as a pair of
// numbers. A missing key, a short array or a value that is not a number throws in Pair and ends in
// LoadGunArt's single catch.
engine::Vec2 Pair(const nlohmann::json& entry, const char* key) {
  const nlohmann::json& value = entry.at(key);
  return {value.at(0).get<float>(), value.at(1).get<float>()};
}

}  // namespace

std::vector<GunArt> LoadGunArt(const engine::Assets& assets) {
  std::vector<GunArt> guns;
  std::optional<nlohmann::json> table = assets.loadJson(kGunArtAsset);
  if (!table) {
    engine::logError(std::string("The gun pictures' table ") + kGunArtAsset + " is missing");
    return guns;
  }
  try {
    // nlohmann::json keeps object keys sorted by default, so the guns come out by name.
    for (const auto& [name, entry] : table->items()) {
      GunArt gun;
      gun.sprite = name;
      gun.body = Pair(entry, "body");
      gun.flash = Pair(entry, "flash");
      gun.shell = Pair(entry, "shell");
      gun.bullet = Pair(entry, "bullet");
      gun.muzzle = Pair(entry, "muzzle");
      gun.port = Pair(entry, "port");
      gun.grip = Pair(entry, "grip");
      gun.centre = Pair(entry, "centre");
      guns.push_back(gun);
    }
  } catch (const std::exception& error) {
    engine::logError(std::string("The gun pictures' table ") + kGunArtAsset +
                     " does not read: " + error.what());
    // All or nothing: if the third gun lacks its "grip", the two already read are dropped as well.
    guns.clear();
  }
  return guns;
}

}  // namespace gunsim
