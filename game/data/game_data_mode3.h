// The level table of the target range, a component of the "FpsTarget" scene: one distance and one
// required total per level, in level order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace gunsim {

class GameDataMode3 : public engine::Component {
 public:
  static constexpr const char* kAssetName = "data/GameDataMode3";

  std::vector<int> distanceLevel;     // the distance shown on each level's tile
  std::vector<int> pointTargetLevel;  // the total score each level requires

  // Fills both lists from the level-table asset; false, lists untouched, when it is missing or unfit.
  bool LoadLevels(const std::string& assetName = kAssetName);
  // The number of levels that have both a distance and a target.
  int LevelCount() const;
  // A saved count of passed levels brought into 0..LevelCount(), for indexing the table safely.
  int ClampProgress(int levelsPassed) const;
};

}  // namespace gunsim
