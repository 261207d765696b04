// The player record's load-or-create, its save, and scene loading.
#include "game/data/helper_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/save_library.h"
#include "engine/storage/store_error.h"
#include "framework/storage/keep_aside.h"
#include "framework/storage/storage_handler.h"
#include "shell/constants/sc_static.h"

namespace gunsim {

namespace {

// How the record of this run came to be, which decides whether saves may replace what is stored.
struct RecordState {
  std::optional<DataPlayer> record;
  // The stored value could not be read and is still there: saving would overwrite it unread.
  bool inMemoryOnly = false;
  // The last save failed and was reported; the next failure stays quiet until one succeeds.
  bool saveFailing = false;
};

RecordState& State() {
  static RecordState state;
  static const bool resetRegistered = engine::registerStaticReset([] { state = RecordState{}; });
  (void)resetRegistered;
  return state;
}

std::string StoredRecord() {
  return "[HelperManager] The saved player record under \"" + ScStatic::PLAYERDATA + "\"";
}

void PlayInMemory(const std::string& why) {
  State().inMemoryOnly = true;
  engine::logError(why +
                   "; this run plays on a record in memory and saves nothing, so the stored record stays "
                   "as it is");
}

}  // namespace

DataPlayer& HelperManager::DataPlayer() {
  RecordState& state = State();
  if (state.record) return *state.record;
  state.record = ReadStored();
  if (!state.record) {
    state.record.emplace();
    if (!state.inMemoryOnly) Save();
  }
  return *state.record;
}

std::optional<DataPlayer> HelperManager::ReadStored() {
  auto& library = engine::app().service<engine::SaveLibrary>();
  try {
    if (!library.keyExists(ScStatic::PLAYERDATA)) return std::nullopt;
  } catch (const engine::StoreError& failure) {
    PlayInMemory("[HelperManager] The save library cannot be read (" + std::string(failure.what()) + ")");
    return std::nullopt;
  }
  try {
    return StorageHandler().LoadData<gunsim::DataPlayer>(ScStatic::PLAYERDATA);
  } catch (const engine::StoreError& failure) {
    PlayInMemory("[HelperManager] The save library cannot be read (" + std::string(failure.what()) + ")");
  } catch (const std::exception& failure) {
    KeepUnreadable(failure.what());
  }
  return std::nullopt;
}

void HelperManager::KeepUnreadable(const std::string& reason) {
  // The backup is written (and committed) before anything replaces the stored value.
  try {
    KeepStoredValueAside(ScStatic::PLAYERDATA, kUnreadableKey);
  } catch (const std::exception& failure) {
    PlayInMemory(StoredRecord() + " cannot be read (" + reason + ") and cannot be kept aside (" +
                 failure.what() + ")");
    return;
  }
  engine::logError(StoredRecord() + " cannot be read (" + reason + "); it is kept under \"" + kUnreadableKey +
                   "\" and a new record is started");
}

void HelperManager::SetDataPlayer(gunsim::DataPlayer record) { State().record = std::move(record); }

void HelperManager::Save() {
  gunsim::DataPlayer& record = DataPlayer();
  RecordState& state = State();
  if (state.inMemoryOnly) return;
  try {
    StorageHandler().SaveData(ScStatic::PLAYERDATA, record);
    state.saveFailing = false;
  } catch (const std::exception& failure) {
    // The record stays in memory; the next save tries again.
    if (!state.saveFailing) {
      engine::logError("[HelperManager] The player record could not be saved (" +
                       std::string(failure.what()) + "); the next save tries again");
    }
    state.saveFailing = true;
  }
}

bool HelperManager::SavesToStore() { return !State().inMemoryOnly; }

void HelperManager::OnLoadScene(const std::string& scene, LoadSceneMode mode) {
  (void)mode;  // every load replaces the scene
  engine::app().scenes().loadScene(scene);
}

}  // namespace gunsim
