// One gun of mode 3 (the target range), as the catalogue holds it. Sprites and sounds are named here
// and found by name in the asset store.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/records/record_fields.h"
#include "game/data/type_unlock.h"

namespace gunsim {

struct GunMode3Model {
  int _gunID = 0;        // equals the gun's position in the catalogue
  std::string _gunName;  // shown on the gun tile
  TypeUnlock typeUnlock = TypeUnlock::Normal;
  std::string _gunSpriteCollection;      // tile icon
  std::string _gunSpriteIngame;          // the hand-and-gun picture of the range
  std::string _bulletAudioClip;          // shot sound
  engine::Vec3 pointVector{0, 0, 0};     // world position of the muzzle point when the range starts
  engine::Vec3 jerkeVector{0, 0, 0};     // recoil step (the range reads its hand's own value)
  engine::Vec3 supportReal{0, 0, 0};     // sway amplitude (the range reads its hand's own value)
  engine::Vec3 _posCollection{0, 0, 0};  // icon offset on the gun tile
  int adsCount = 0;                      // rewarded ads needed to unlock
  float timeNoAction = 1.91f;            // idle seconds (the range reads its hand's own value)

  bool operator==(const GunMode3Model&) const = default;
};

GUNSIM_RECORD(GunMode3Model, _gunID, _gunName, typeUnlock, _gunSpriteCollection, _gunSpriteIngame,
              _bulletAudioClip, pointVector, jerkeVector, supportReal, _posCollection, adsCount, timeNoAction)

}  // namespace gunsim
