// PlayerDataBase: a player's id, name and country code; a plain record of the framework without
// operations.
#pragma once

#include <string>

#include "framework/records/record_fields.h"

namespace gunsim {

struct PlayerDataBase {
  std::string id;
  std::string name;
  std::string countryCode;
  bool operator==(const PlayerDataBase&) const = default;
};
GUNSIM_RECORD(PlayerDataBase, id, name, countryCode)

}  // namespace gunsim
