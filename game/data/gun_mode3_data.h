// The gun catalogue of mode 3: a settings asset holding the guns in gun order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/gun_mode3_model.h"

namespace gunsim {

struct GunMode3Data {
  std::vector<GunMode3Model> listGun;

  // Authoring aid: numbers the guns by position and names each after its tile sprite, upper-cased.
  void ForceData();

  // The catalogue asset `name`, checked (see from_json); none when it is missing or does not fit.
  static std::optional<GunMode3Data> Load(const std::string& name);

  bool operator==(const GunMode3Data&) const = default;
};

GUNSIM_RECORD_FIELDS(GunMode3Data, listGun)
inline void to_json(nlohmann::json& json, const GunMode3Data& data) { json = WriteFields(data); }
// Reads {"listGun": [...]} and repairs, with a warning each: an id that is not the gun's position
// becomes the position, and a negative ad count 0.
void from_json(const nlohmann::json& json, GunMode3Data& data);

}  // namespace gunsim
