// Settings-asset form of the mode-3 level table.
#include "game/data/game_data_mode3_table.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace gunsim {

void from_json(const nlohmann::json& json, GameDataMode3Table& table) {
  GameDataMode3Table read;
  ReadFields(json, read);
  const size_t levels = std::min(read.distanceLevel.size(), read.pointTargetLevel.size());
  if (read.distanceLevel.size() != read.pointTargetLevel.size()) {
    engine::logWarning("[GameDataMode3] distanceLevel has " + std::to_string(read.distanceLevel.size()) +
                       " entries and pointTargetLevel " + std::to_string(read.pointTargetLevel.size()) +
                       "; the first " + std::to_string(levels) + " levels are used");
    read.distanceLevel.resize(levels);
    read.pointTargetLevel.resize(levels);
  }
  table = std::move(read);
}

}  // namespace gunsim
