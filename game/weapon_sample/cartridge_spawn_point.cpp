// Cartridge ejection.
#include "game/weapon_sample/cartridge_spawn_point.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace gunsim {

// Ejects one cartridge per call, which the muzzle makes for each shot it fires. The pose is set
// before the push because the push follows the cartridge's own axes, and VelocityChange makes its
// effect independent of the body's mass.
void CartridgeSpawnPoint::Spawn() {
  engine::SceneObject* cartridge = engine::instantiate(_cartridgePrefab);
  if (!cartridge) {
    engine::logWarning("CartridgeSpawnPoint: no cartridge template '" + _cartridgePrefab + "'");
    return;
  }
  cartridge->transform().setPosition(transform().position());
  cartridge->transform().setRotation(transform().rotation());
  if (auto* body = cartridge->getComponent<engine::Rigidbody>()) {
    float up = engine::random().range(MinRandomForce, MaxRandomForce);
    body->addRelativeForce({ExpulsionForce, up, 0}, engine::ForceMode::VelocityChange);
  }
}

}  // namespace gunsim
