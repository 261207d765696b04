// The player record's load-or-create, its save, and scene loading.
#include "game/data/helper_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/save_library.h"
#include "framework/storage/storage_handler.h"
#include "shell/constants/sc_static.h"

namespace gunsim {

std::optional<DataPlayer>& HelperManager::Cached() {
  static std::optional<gunsim::DataPlayer> record;
  static const bool resetRegistered = engine::registerStaticReset([] { record.reset(); });
  (void)resetRegistered;
  return record;
}

DataPlayer& HelperManager::DataPlayer() {
  auto& cached = Cached();
  if (cached) return *cached;
  cached = ReadStored();
  if (!cached) {
    cached.emplace();
    try {
      StorageHandler().SaveData(ScStatic::PLAYERDATA, *cached);
    } catch (const std::exception& failure) {
      // The game goes on with the record in memory; the next save tries again.
      engine::logException("[HelperManager] saving the new player record", failure);
    }
  }
  return *cached;
}

std::optional<DataPlayer> HelperManager::ReadStored() {
  try {
    if (!engine::app().service<engine::SaveLibrary>().keyExists(ScStatic::PLAYERDATA)) return std::nullopt;
    return StorageHandler().LoadData<gunsim::DataPlayer>(ScStatic::PLAYERDATA);
  } catch (const std::exception& failure) {
    KeepUnreadable(failure.what());
    return std::nullopt;
  }
}

void HelperManager::KeepUnreadable(const std::string& reason) {
  engine::logError("[HelperManager] The saved player record under \"" + ScStatic::PLAYERDATA +
                   "\" cannot be read (" + reason + "); it is kept under \"" + kUnreadableKey +
                   "\" and a new record is started");
  try {
    auto& library = engine::app().service<engine::SaveLibrary>();
    if (auto raw = library.loadRaw(ScStatic::PLAYERDATA)) library.saveRaw(kUnreadableKey, "unreadable", *raw);
  } catch (const std::exception& failure) {
    engine::logException("[HelperManager] keeping the unreadable player record", failure);
  }
}

void HelperManager::SetDataPlayer(gunsim::DataPlayer record) { Cached() = std::move(record); }

void HelperManager::Save() { StorageHandler().SaveData(ScStatic::PLAYERDATA, DataPlayer()); }

void HelperManager::OnLoadScene(const std::string& scene, LoadSceneMode mode) {
  (void)mode;  // every load replaces the scene
  engine::app().scenes().loadScene(scene);
}

}  // namespace gunsim
