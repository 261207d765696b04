// The data manager's file name and reset.
#include "framework/storage/data_manager_base.h"

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/storage/stored_preferences.h"

namespace gunsim {

// Switches the save file name shared by all data managers to the application identifier, and wipes
// the stored preferences together with that file on reset.
void DataManagerBase::onCreate() {
  // Being a function-local static, this registers the reset once, however many managers are
  // created.
  static const bool resetRegistered = engine::registerStaticReset([] { SAVEFILE = "game"; });
  (void)resetRegistered;
  SAVEFILE = engine::app().applicationIdentifier();
}

void DataManagerBase::Reset() {
  engine::app().service<engine::StoredPreferences>().deleteAll();
  FileData::Delete(SAVEFILE);
}

}  // namespace gunsim
