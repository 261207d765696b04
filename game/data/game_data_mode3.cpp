// The level table component.
#include "game/data/game_data_mode3.h"

#include <algorithm>

#include "engine/core/application.h"
#include "game/data/game_data_mode3_table.h"

namespace gunsim {

bool GameDataMode3::LoadLevels(const std::string& assetName) {
  auto* app = engine::Application::current();
  if (!app) return false;
  auto table = app->assets().loadSettings<GameDataMode3Table>(assetName);
  if (!table) return false;
  distanceLevel = std::move(table->distanceLevel);
  pointTargetLevel = std::move(table->pointTargetLevel);
  return true;
}

int GameDataMode3::LevelCount() const { return int(std::min(distanceLevel.size(), pointTargetLevel.size())); }

int GameDataMode3::ClampProgress(int levelsPassed) const { return std::clamp(levelsPassed, 0, LevelCount()); }

}  // namespace gunsim
