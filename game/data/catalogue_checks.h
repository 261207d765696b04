// Checks and renumbering shared by the gun catalogues of every mode.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/extensions/utf8_text.h"

namespace gunsim {

// Writes a repair of a catalogue entry as a warning: "[<catalogue>] gun <index>: <what>".
inline void WarnCatalogueRepair(const char* catalogue, size_t index, const std::string& what) {
  engine::logWarning(std::string("[") + catalogue + "] gun " + std::to_string(index) + ": " + what);
}

// Makes each gun's id its position and a negative ad count 0, warning about each repair.
template <class Gun>
void RepairIdsAndAdCounts(const char* catalogue, std::vector<Gun>& guns) {
  for (size_t i = 0; i < guns.size(); ++i) {
    Gun& gun = guns[i];
    if (gun._gunID != int(i)) {
      WarnCatalogueRepair(
          catalogue, i,
          "_gunID " + std::to_string(gun._gunID) + " is not its position; " + std::to_string(i) + " is used");
      gun._gunID = int(i);
    }
    if (gun.adsCount < 0) {
      WarnCatalogueRepair(catalogue, i,
                          "adsCount " + std::to_string(gun.adsCount) + " is negative; 0 is used");
      gun.adsCount = 0;
    }
  }
}

// Renumbering of a catalogue: each gun gets its position as id and the upper-cased name of its icon
// sprite (the member given) as name.
template <class Gun>
void RenumberCatalogue(std::vector<Gun>& guns, std::string Gun::*iconSprite) {
  for (size_t i = 0; i < guns.size(); ++i) {
    guns[i]._gunID = int(i);
    guns[i]._gunName = ToUpperInvariant(guns[i].*iconSprite);
  }
}

}  // namespace gunsim
