// The stage catalogue's progress kept between runs: the export records saved whole under one key of
// the key-value save library, and read back into the catalogue's restore.
#pragma once

#include <string>

#include "stages/stage_datas.h"

namespace gunsim {

class StageProgress {
 public:
  StageProgress() = delete;

  static inline const std::string kKey = "Stage_Data";

  // Saves the catalogue's export under key; a failure of the store is logged and gives false.
  static bool Save(StageDatas& catalogue, const std::string& key = kKey);
  // Restores the progress saved under key: true when there was some. What cannot be read is logged as
  // an error and left out (a damaged stage or level record alone, or everything when the value is no
  // list of records), and the catalogue keeps its state there.
  static bool Restore(StageDatas& catalogue, const std::string& key = kKey);
};

}  // namespace gunsim
