// The mode-3 level table as a settings asset: per level, in level order, the distance shown on its
// tile and the total score it requires.
#pragma once

#include <vector>

#include "framework/records/record_fields.h"

namespace gunsim {

struct GameDataMode3Table {
  std::vector<int> distanceLevel;
  std::vector<int> pointTargetLevel;

  bool operator==(const GameDataMode3Table&) const = default;
};

GUNSIM_RECORD_FIELDS(GameDataMode3Table, distanceLevel, pointTargetLevel)
inline void to_json(nlohmann::json& json, const GameDataMode3Table& table) { json = WriteFields(table); }
// Lists of different lengths are cut to the shorter one, with a warning: a level needs both values.
void from_json(const nlohmann::json& json, GameDataMode3Table& table);

}  // namespace gunsim
