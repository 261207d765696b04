// StageLevelData: the saved state of a stage level (an item record with its stars, rank, best result and
// play counters); the base of StageLevel and the level record of the catalogue's export.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/save_type_name.h"
#include "framework/items/item_data.h"
#include "framework/records/record_fields.h"

namespace gunsim {

class StageLevelData : public ItemData {
 public:
  static constexpr int kDefaultSteps = 5;

  std::vector<int32_t> stageStars = std::vector<int32_t>(kDefaultSteps, 0);  // stars per step
  int32_t _currentRank = 0;
  float bestRecord = 0;
  int32_t totalLose = 0;
  int32_t totalWin = 0;
  int32_t totalPlay = 0;
  int32_t totalComplete = 0;
  bool roomSaved = false;

  int32_t currentRank() const { return _currentRank; }
  void currentRank(int32_t value) { _currentRank = value; }

  bool operator==(const StageLevelData&) const = default;
};
// The saved form also carries the rank and the trial end in ticks, which the catalogue's asset leaves
// out.
GUNSIM_DERIVED_RECORD_FIELDS(StageLevelData, ItemData, stageStars, _currentRank, bestRecord, totalLose,
                             totalWin, totalPlay, totalComplete, roomSaved, _timeTrial)
GUNSIM_RECORD_JSON(StageLevelData)

}  // namespace gunsim
