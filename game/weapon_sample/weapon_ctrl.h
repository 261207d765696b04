// WeaponCtrl: the weapon of the model sample. At its creation it finds its three spawn points (the
// cartridge ejector, the muzzle and the spotlight holder) on itself or below; at its first frame it
// hands them their templates. It counts its ammunition: a shot costs one bullet and asks the muzzle
// for a shot, a reload refills to ReloadAmount.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace gunsim {

class CartridgeSpawnPoint;
class ShootSpawnPoint;
class SpotLightSpawnPoint;

class WeaponCtrl : public engine::Component {
 public:
  static constexpr const char* kNoCartridgePoint = "There is no Cartridge Spawn Point defined in the weapon";
  static constexpr const char* kNoShootPoint = "There is no Shoot Spawn Point defined in the weapon";
  static constexpr const char* kNoSpotLightPoint = "There is no SpotLight Spawn Point defined in the weapon";

  // --- set by the building code (template names) ----------------------------------------------------
  std::string CartridgesPrefab;
  float CartridgeExpulsionForce = 5;  // not used by the weapon
  std::string SpotLightPrefab;
  std::string ShootPrefab;
  int ReloadAmount = 0;  // bullets after a reload

  int CurrentAmunition() const { return currentAmunition_; }

  bool IsFocusEnabled() const;
  void EnableFocus();
  void DisableFocus();
  // With ammunition left: one bullet less and a shot asked of the muzzle.
  void DoShoot();
  void Reload() { currentAmunition_ = ReloadAmount; }

  void onCreate() override;
  void onStart() override;

 private:
  engine::Ref<CartridgeSpawnPoint> _cartridgeSpawPoint;
  engine::Ref<ShootSpawnPoint> _shootSpawnPoint;
  engine::Ref<SpotLightSpawnPoint> _spotlightSpawnPoint;
  int currentAmunition_ = 0;
};

}  // namespace gunsim
