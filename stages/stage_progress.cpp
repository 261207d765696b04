// Saving and reading back the stage catalogue's progress, keeping what a damaged save still holds.
#include "stages/stage_progress.h"

#include <optional>

#include "engine/core/log.h"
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

void ReportUnreadable(const std::string& key, const std::string& what, const std::string& why) {
  engine::logError("[StageDatas] The saved progress under \"" + key + "\": " + what + " cannot be read (" +
                   why + "); it is left out");
}

// A stage record, with each level record read on its own so that one damaged level leaves the others.
std::optional<StageData> ReadStage(const nlohmann::json& json, const std::string& key, size_t position) {
  const std::string where = "stage record " + std::to_string(position);
  StageData record;
  try {
    if (!json.is_object()) throw std::invalid_argument("a record is expected, not " + json.dump());
    nlohmann::json fields = json;
    fields.erase("saveLevels");
    ReadFields(fields, static_cast<ItemData&>(record));
  } catch (const std::exception& error) {
    ReportUnreadable(key, where, error.what());
    return std::nullopt;
  }
  const auto levels = json.find("saveLevels");
  if (levels == json.end()) return record;
  if (!levels->is_array()) {
    ReportUnreadable(key, where + "'s levels", "a list is expected, not " + levels->dump());
    return record;
  }
  for (size_t i = 0; i < levels->size(); ++i) {
    try {
      record.saveLevels.push_back((*levels)[i].get<StageLevelData>());
    } catch (const std::exception& error) {
      ReportUnreadable(key, where + ", level record " + std::to_string(i), error.what());
    }
  }
  return record;
}

}  // namespace

bool StageProgress::Save(StageDatas& catalogue, const std::string& key) {
  try {
    StorageHandler().SaveData(key, catalogue.saveDataList());
    return true;
  } catch (const std::exception& error) {
    engine::logError("[StageDatas] The progress could not be saved under \"" + key + "\" (" + error.what() +
                     ")");
    return false;
  }
}

bool StageProgress::Restore(StageDatas& catalogue, const std::string& key) {
  std::vector<SavedStage> saved;
  try {
    StorageHandler storage;
    if (!storage.IsExitKey(key)) return false;
    saved = storage.LoadData<std::vector<SavedStage>>(key);
  } catch (const std::exception& error) {
    engine::logError("[StageDatas] The saved progress under \"" + key + "\" cannot be read (" + error.what() +
                     "); the catalogue keeps its state");
    return false;
  }
  std::vector<StageData> records;
  for (size_t i = 0; i < saved.size(); ++i)
    if (std::optional<StageData> record = ReadStage(saved[i].json, key, i))
      records.push_back(std::move(*record));
  catalogue.UpdateFromSaveData(&records);
  return true;
}

}  // namespace gunsim
