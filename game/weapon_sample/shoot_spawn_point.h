// ShootSpawnPoint: the muzzle of a weapon. A shot asked for waits until the point's time credit
// exceeds ShootDelay; the credit grows with the frame time whether or not a shot is asked for, and a
// shot spends ShootDelay of it (the rest stays), so after a long pause several shots may come one a
// frame. Several requests before a shot make one shot. Each shot makes the shot object at this
// point and ejects a cartridge.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace gunsim {

class CartridgeSpawnPoint;

class ShootSpawnPoint : public engine::Component {
 public:
  float ShootDelay = 1;  // seconds: the least average time between shots

  void Setup(CartridgeSpawnPoint* cartridgeSpawnPoint, std::string shootPrefab);
  void DoShoot() { _doShoot = true; }

  bool shotRequested() const { return _doShoot; }
  float timeCredit() const { return _lastShootTime; }

  // After the per-frame calls of all components: the credit and the shot.
  void onLateUpdate() override;

 private:
  engine::Ref<CartridgeSpawnPoint> _cartridgeSpawnPoint;
  std::string _shootPrefab;  // template name, given by the weapon
  bool _doShoot = false;
  float _lastShootTime = 0;
};

}  // namespace gunsim
