// Saving and reading back the stage catalogue's progress, keeping what a damaged save still holds.
#include "stages/stage_progress.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/store_error.h"
#include "framework/storage/keep_aside.h"
#include "framework/storage/storage_handler.h"

namespace gunsim {
namespace {

// One saved stage record as the store holds it, read field by field only once it is out.
struct SavedStage {
  nlohmann::json json;
};
void from_json(const nlohmann::json& json, SavedStage& saved) { saved.json = json; }

}  // namespace
}  // namespace gunsim

// Under the export records' own tag, so the list reads as the list<StageData> that Save stores.
template <>
struct engine::SaveTypeName<gunsim::SavedStage> {
  static std::string name() { return SaveTypeName<gunsim::StageData>::name(); }
};

namespace gunsim {
namespace {

std::string Saved(const std::string& key) { return "[StageDatas] The saved progress under \"" + key + "\""; }

void ReportUnreadable(const std::string& key, const std::string& what, const std::string& why) {
  engine::logError(Saved(key) + ": " + what + " cannot be read (" + why + "); it is left out");
}

// A stage record, with each level record read on its own so that one damaged level leaves the others.
// Sets leftOut when some part of it could not be read.
std::optional<StageData> ReadStage(const nlohmann::json& json, const std::string& key, size_t position,
                                   bool& leftOut) {
  const std::string where = "stage record " + std::to_string(position);
  StageData record;
  try {
    if (!json.is_object()) throw std::invalid_argument("a record is expected, not " + json.dump());
    nlohmann::json fields = json;
    fields.erase("saveLevels");
    ReadFields(fields, static_cast<ItemData&>(record));
  } catch (const std::exception& error) {
    ReportUnreadable(key, where, error.what());
    leftOut = true;
    return std::nullopt;
  }
  const auto levels = json.find("saveLevels");
  if (levels == json.end()) return record;
  if (!levels->is_array()) {
    ReportUnreadable(key, where + "'s levels", "a list is expected, not " + levels->dump());
    leftOut = true;
    return record;
  }
  for (size_t i = 0; i < levels->size(); ++i) {
    try {
      record.saveLevels.push_back((*levels)[i].get<StageLevelData>());
    } catch (const std::exception& error) {
      ReportUnreadable(key, where + ", level record " + std::to_string(i), error.what());
      leftOut = true;
    }
  }
  return record;
}

}  // namespace

StageProgress::StageProgress(std::string key) : key_(std::move(key)), unreadableKey_(key_ + ".unreadable") {}

void StageProgress::saveNothing(const std::string& why) {
  read_ = false;
  refusalReported_ = true;  // this line says it for every later save
  engine::logError(why + "; this run saves no progress, so the stored progress stays as it is");
}

bool StageProgress::keepAside(const std::string& what) {
  try {
    KeepStoredValueAside(key_, unreadableKey_);
  } catch (const std::exception& error) {
    saveNothing(Saved(key_) + " " + what + " and cannot be kept aside (" + error.what() + ")");
    return false;
  }
  return true;
}

bool StageProgress::Restore(StageDatas& catalogue) {
  std::vector<SavedStage> saved;
  try {
    StorageHandler storage;
    if (!storage.IsExitKey(key_)) {
      read_ = true;
      return false;
    }
    saved = storage.LoadData<std::vector<SavedStage>>(key_);
  } catch (const engine::StoreError& error) {
    saveNothing("[StageDatas] The save library cannot be read (" + std::string(error.what()) + ")");
    return false;
  } catch (const std::exception& error) {
    const std::string what = "cannot be read (" + std::string(error.what()) + ")";
    if (keepAside(what)) {
      read_ = true;
      engine::logError(Saved(key_) + " " + what + "; it is kept under \"" + unreadableKey_ +
                       "\" and the catalogue keeps its state");
    }
    return false;
  }
  bool leftOut = false;
  std::vector<StageData> records;
  for (size_t i = 0; i < saved.size(); ++i)
    if (std::optional<StageData> record = ReadStage(saved[i].json, key_, i, leftOut))
      records.push_back(std::move(*record));
  catalogue.UpdateFromSaveData(&records);
  if (!leftOut) {
    read_ = true;
  } else if (keepAside("is not read whole")) {
    read_ = true;
    engine::logWarning(Saved(key_) + " is kept as it was under \"" + unreadableKey_ + "\"");
  }
  return true;
}

bool StageProgress::Save(StageDatas& catalogue) {
  if (!read_) {
    if (!std::exchange(refusalReported_, true))
      engine::logWarning("[StageDatas] The progress is not saved under \"" + key_ +
                         "\": what is stored there has not been read in this run");
    return false;
  }
  try {
    StorageHandler().SaveData(key_, catalogue.saveDataList());
    saveFailing_ = false;
    return true;
  } catch (const std::exception& error) {
    if (!std::exchange(saveFailing_, true))
      engine::logError("[StageDatas] The progress could not be saved under \"" + key_ + "\" (" +
                       error.what() + "); the next save tries again");
    return false;
  }
}

}  // namespace gunsim
