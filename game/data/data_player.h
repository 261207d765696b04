// The one saved player record: gun choices of modes 2 and 3, mode-3 progress per gun, the settings
// flags, the first-run flag and the rewarded ads still to watch per gun of each mode. Stored whole, in
// this field order, as one value of the key-value save library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/save_type_name.h"
#include "framework/records/record_fields.h"

namespace gunsim {

struct DataPlayer {
  static constexpr int kLevelMode3Entries = 8;

  int32_t currentGunMode_2 = 0;  // position of the mode-2 gun last chosen
  int32_t currentGunMode_3 = 0;  // position of the mode-3 gun last chosen
  std::vector<int32_t> levelMode3 =
      std::vector<int32_t>(kLevelMode3Entries, 0);  // levels passed per mode-3 gun
  bool isHaptic = true;
  bool isEffect = true;
  bool isFlash = true;                              // mode-1 shots blink the torch
  bool isFirstOpen = true;                          // cleared at the end of the first start-up
  std::vector<int32_t> listNumberAdsModeShooting;   // ads left per mode-1 gun
  std::vector<int32_t> listNumberAdsModeFps;        // ads left per mode-2 gun
  std::vector<int32_t> listNumberAdsModeFpsTarget;  // ads left per mode-3 gun

  bool operator==(const DataPlayer&) const = default;
};

// Stored as a JSON object of these fields. A missing field keeps its default; a field of another type
// (or a number out of range) throws, and the record counts as unreadable.
GUNSIM_RECORD(DataPlayer, currentGunMode_2, currentGunMode_3, levelMode3, isHaptic, isEffect, isFlash,
              isFirstOpen, listNumberAdsModeShooting, listNumberAdsModeFps, listNumberAdsModeFpsTarget)

}  // namespace gunsim

// The record's type tag in the save library, fixed so that renaming or moving the class keeps old saves.
template <>
struct engine::SaveTypeName<gunsim::DataPlayer> {
  static std::string name() { return "DataPlayer"; }
};
