// The sample weapon: spawn points, ammunition and the spotlight switch.
#include "game/weapon_sample/weapon_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/weapon_sample/cartridge_spawn_point.h"
#include "game/weapon_sample/shoot_spawn_point.h"
#include "game/weapon_sample/spot_light_spawn_point.h"

namespace gunsim {

// Ties the ammunition count and the focus switch to three optional spawn points. They are looked
// up at creation and receive their templates at the first frame, so the lookup must come first. A
// missing point is logged once and disables only its own part.
void WeaponCtrl::onCreate() {
  _cartridgeSpawPoint = object().getComponentInChildren<CartridgeSpawnPoint>();
  if (!_cartridgeSpawPoint) engine::logWarning(kNoCartridgePoint);
  _shootSpawnPoint = object().getComponentInChildren<ShootSpawnPoint>();
  if (!_shootSpawnPoint) engine::logWarning(kNoShootPoint);
  _spotlightSpawnPoint = object().getComponentInChildren<SpotLightSpawnPoint>();
  if (!_spotlightSpawnPoint) engine::logWarning(kNoSpotLightPoint);
}

void WeaponCtrl::onStart() {
  if (CartridgeSpawnPoint* cartridges = _cartridgeSpawPoint.get()) cartridges->Setup(CartridgesPrefab);
  // The muzzle gets the ejector because it triggers the cartridge itself; with a null ejector it
  // still makes shots, but no cartridges.
  if (ShootSpawnPoint* muzzle = _shootSpawnPoint.get()) muzzle->Setup(_cartridgeSpawPoint.get(), ShootPrefab);
  if (SpotLightSpawnPoint* holder = _spotlightSpawnPoint.get()) holder->Setup(SpotLightPrefab);
}

bool WeaponCtrl::IsFocusEnabled() const {
  SpotLightSpawnPoint* holder = _spotlightSpawnPoint.get();
  return holder && holder->Status();
}

void WeaponCtrl::EnableFocus() {
  if (SpotLightSpawnPoint* holder = _spotlightSpawnPoint.get()) holder->SwitchOn();
}

void WeaponCtrl::DisableFocus() {
  if (SpotLightSpawnPoint* holder = _spotlightSpawnPoint.get()) holder->SwitchOff();
}

void WeaponCtrl::DoShoot() {
  // Ammunition starts at 0, so nothing fires until Reload has been called with a positive
  // ReloadAmount.
  if (currentAmunition_ <= 0) return;
  // The bullet is counted at the request; the muzzle fires later, in its late update, once its
  // delay allows.
  --currentAmunition_;
  if (ShootSpawnPoint* muzzle = _shootSpawnPoint.get()) muzzle->DoShoot();
}

}  // namespace gunsim
