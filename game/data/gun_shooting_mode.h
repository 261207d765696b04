// One gun of modes 1 and 2, as the catalogue holds it. Templates, sprites and sounds are named here and
// found by name in the asset store.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/records/record_fields.h"
#include "game/data/type_unlock.h"

namespace gunsim {

struct GunShootingMode {
  int _gunID = 0;        // equals the gun's position in its catalogue
  std::string _gunName;  // shown on the gun tile
  TypeUnlock typeUnlock = TypeUnlock::Normal;
  int _limitBulet = 30;                      // magazine size: bullet icons in mode 1, shots in mode 2
  std::string _gunPrefab;                    // template object of the gun
  engine::Vec3 _posGun{0, 0, 0};             // world position of the mode-1 gun object
  engine::Vec3 _scaleGun{0.5f, 0.5f, 0.5f};  // local scale of the mode-1 gun's first child
  engine::Vec3 _posColection{0, 0, 0};       // icon offset on the gun tile
  std::string _gunSprite;                    // tile icon
  std::string _bulletAudioClip;              // shot sound
  int adsCount = 0;                          // rewarded ads needed to unlock
  float _supportTimeDlay = 0;                // cool-down seconds after a mode-2 shot

  bool operator==(const GunShootingMode&) const = default;
};

GUNSIM_RECORD(GunShootingMode, _gunID, _gunName, typeUnlock, _limitBulet, _gunPrefab, _posGun, _scaleGun,
              _posColection, _gunSprite, _bulletAudioClip, adsCount, _supportTimeDlay)

}  // namespace gunsim
