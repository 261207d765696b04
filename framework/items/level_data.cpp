// Levelling thresholds and the level rise.
#include "framework/items/level_data.h"

#include <cmath>

namespace gunsim {

float LevelData::processComplete() const {
  const int32_t growth = level() * processStep;
  return float(std::floor(float(growth) * processScale) + float(processBase));
}

void LevelData::LevelUp() {
  // The rise is tested as isLevelUp states it, so a ratio that is no number (0 / 0) raises nothing.
  if (!isLevelUp()) return;
  _process = process() - processComplete();
  _level = level() + 1;
}

}  // namespace gunsim
