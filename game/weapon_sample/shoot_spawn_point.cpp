// The muzzle's rate limit and shots.
#include "game/weapon_sample/shoot_spawn_point.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/weapon_sample/cartridge_spawn_point.h"

namespace gunsim {

// Turns shot requests into shot objects at a limited rate, once Setup has supplied a template
// name; until then no credit builds up.
void ShootSpawnPoint::Setup(CartridgeSpawnPoint* cartridgeSpawnPoint, std::string shootPrefab) {
  _cartridgeSpawnPoint = cartridgeSpawnPoint;
  _shootPrefab = std::move(shootPrefab);
}

void ShootSpawnPoint::onLateUpdate() {
  if (_shootPrefab.empty()) return;
  _lastShootTime += float(engine::Time::deltaTime());
  if (!_doShoot || _lastShootTime <= ShootDelay) return;
  _doShoot = false;
  // Subtracting keeps the surplus: with a delay of 1, a credit of 3.5 falls to 2.5, enough for the
  // next request to fire at once.
  _lastShootTime -= ShootDelay;
  engine::SceneObject* shot = engine::instantiate(_shootPrefab);
  if (!shot) return;
  shot->transform().setPosition(transform().position());
  shot->transform().setRotation(transform().rotation());
  if (CartridgeSpawnPoint* cartridges = _cartridgeSpawnPoint.get()) cartridges->Spawn();
}

}  // namespace gunsim
