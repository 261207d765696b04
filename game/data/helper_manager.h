// Class-wide access to the player record (loaded or created on first use, saved whole under
// ScStatic::PLAYERDATA) and scene loading by name.
//
// A stored value that does not read as a player record is logged as an error, kept as it was under
// "Zem_Data.unreadable", and replaced by a fresh record, saved at once, so the game always has a
// usable record.
#pragma once

#include <optional>
#include <string>

#include "game/data/data_player.h"
#include "game/data/load_scene_mode.h"

namespace gunsim {

class HelperManager {
 public:
  HelperManager() = delete;

  // Where an unreadable stored record is kept.
  static inline const std::string kUnreadableKey = "Zem_Data.unreadable";

  // The record of this run: the same object until the application shuts down. Changes stay in memory
  // until the next Save.
  static gunsim::DataPlayer& DataPlayer();
  // Replaces the cached record without saving it.
  static void SetDataPlayer(gunsim::DataPlayer record);
  // Writes the whole record (taking it through DataPlayer(), which may create it first).
  static void Save();

  // Loads the scene by name; it replaces the current one at the end of the frame.
  static void OnLoadScene(const std::string& scene, LoadSceneMode mode = LoadSceneMode::Single);
  // Does nothing.
  static void OnBackHomeScene() {}

 private:
  static std::optional<gunsim::DataPlayer>& Cached();
  static std::optional<gunsim::DataPlayer> ReadStored();
  static void KeepUnreadable(const std::string& reason);
};

}  // namespace gunsim
