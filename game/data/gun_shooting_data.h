// The gun catalogue of mode 1 (and, as a second asset, of mode 2): a settings asset holding the guns
// in gun order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/gun_shooting_mode.h"

namespace gunsim {

struct GunShootingData {
  std::vector<GunShootingMode> listGun;

  // Authoring aid: numbers the guns by position and names each after its icon sprite, upper-cased.
  void ForceData();

  // The catalogue asset `name`, checked (see from_json); none when it is missing or does not fit.
  static std::optional<GunShootingData> Load(const std::string& name);

  bool operator==(const GunShootingData&) const = default;
};

GUNSIM_RECORD_FIELDS(GunShootingData, listGun)
inline void to_json(nlohmann::json& json, const GunShootingData& data) { json = WriteFields(data); }
// Reads {"listGun": [...]} and repairs what the game could not use, with a warning for each repair: an
// id that is not the gun's position becomes the position, a negative ad count 0, a magazine below 1
// bullet 1, and a negative or non-finite cool-down 0.
void from_json(const nlohmann::json& json, GunShootingData& data);

}  // namespace gunsim
