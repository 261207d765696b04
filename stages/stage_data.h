// StageData: the saved state of a stage, with its levels' saved states in saveLevels (filled only in
// the catalogue's export records); the base of Stage.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/save_type_name.h"
#include "framework/items/item_data.h"
#include "framework/records/record_fields.h"
#include "stages/stage_level_data.h"

namespace gunsim {

class StageData : public ItemData {
 public:
  std::vector<StageLevelData> saveLevels;

  bool operator==(const StageData&) const = default;
};
GUNSIM_DERIVED_RECORD_FIELDS(StageData, ItemData, saveLevels)
GUNSIM_RECORD_JSON(StageData)

}  // namespace gunsim

// The export records' type tag in the save library, fixed so that renaming the class keeps old saves.
template <>
struct engine::SaveTypeName<gunsim::StageData> {
  static std::string name() { return "StageData"; }
};
