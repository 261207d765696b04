// The stage catalogue's progress kept between runs: the export records saved whole under one key of
// the key-value save library, and read back into the catalogue's restore.
//
// Nothing is saved over progress that this run has not read: Save refuses until a Restore has reached
// the store and found the key empty or read what it holds. A stored value that cannot be read whole (or
// of which a record was left out) is first kept, as it was, under the key + ".unreadable", so the save
// that replaces it loses nothing; when even that copy cannot be written, this run saves no progress.
#pragma once

#include <string>

#include "stages/stage_datas.h"

namespace gunsim {

class StageProgress {
 public:
  static inline const std::string kKey = "Stage_Data";

  explicit StageProgress(std::string key = kKey);

  // Restores the progress saved under the key: true when there was some. What cannot be read is logged as
  // an error and left out (a damaged stage or level record alone, or everything when the value is no
  // list of records), and the catalogue keeps its state there.
  bool Restore(StageDatas& catalogue);
  // Saves the catalogue's export under the key; false, with the reason logged, when it is not saved.
  bool Save(StageDatas& catalogue);
  // True once a Restore has read (or kept aside) what the key holds, so a save loses nothing.
  bool savesToStore() const { return read_; }
  const std::string& unreadableKey() const { return unreadableKey_; }

 private:
  // Keeps the stored value under unreadableKey_; false (logged) when that fails.
  bool keepAside(const std::string& what);
  // Logs that this run saves no progress, and why.
  void saveNothing(const std::string& why);

  std::string key_;
  std::string unreadableKey_;
  bool read_ = false;
  bool refusalReported_ = false;
  bool saveFailing_ = false;
};

}  // namespace gunsim
