// The manager kept across scene loads that carries the three gun catalogues for the whole run and, at
// every start-up, fits the player record to them (InitData).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/data/data_player.h"
#include "game/data/gun_mode3_data.h"
#include "game/data/gun_shooting_data.h"

namespace gunsim {

class DataGameManager : public engine::Component {
 public:
  // Names of the catalogue assets (settings assets under assets/).
  static constexpr const char* kGunDataMode1Asset = "data/GunShootingData_Mode1";
  static constexpr const char* kGunDataMode2Asset = "data/GunShootingData_Mode2";
  static constexpr const char* kGunDataMode3Asset = "data/GunMode3Data";

  // The one live manager; reads as none once it is destroyed.
  static inline engine::Ref<DataGameManager> instance;

  GunShootingData gunDataMode_1;  // the mode-1 guns
  GunShootingData gunDataMode_2;  // the mode-2 guns
  GunMode3Data gunDataMode_3;     // the mode-3 guns

  // The first manager becomes the instance and keeps its object across scene loads; a later one
  // destroys itself.
  void onCreate() override;
  void onDestroy() override;

  // Fills the three catalogues from their assets; false when one is missing or unfit (it stays as it was).
  bool LoadCatalogues();

  // Start-up routine: at the end of this frame every ad list of the record shorter than its catalogue
  // is extended with the catalogue's ad counts in catalogue order (on the first run: filled), and the
  // record is fitted to the catalogues; at the end of the next frame isFirstOpen is cleared and the
  // record saved. Ends early, saving nothing, if the manager is destroyed meanwhile.
  engine::Routine InitData();

  // Fits a record to the catalogues: ad lists shorter than their catalogue are extended with its ad
  // counts, levelMode3 is padded with zeros to eight entries (or to the mode-3 catalogue's length when
  // longer), negative counts become 0 and the gun choices of modes 2 and 3 are brought inside their
  // catalogues. True when something changed.
  bool FitRecordToCatalogues(DataPlayer& record) const;
};

}  // namespace gunsim
