// The weapon's spotlight.
#include "game/weapon_sample/spot_light_spawn_point.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace gunsim {

// Creates the weapon's light once and afterwards only toggles its active flag. Setup must run
// first: until then, or when the template makes nothing, the switches do nothing and Status is
// false.
void SpotLightSpawnPoint::Setup(const std::string& spotLightPrefab) {
  engine::SceneObject* light = engine::instantiate(spotLightPrefab);
  _spotLightGO = light;
  if (!light) {
    engine::logWarning("SpotLightSpawnPoint: no spotlight template '" + spotLightPrefab + "'");
    return;
  }
  light->setParent(&object(), false);
  // Zeroed after parenting, because local values are relative to the parent and so put the light
  // exactly on this point.
  light->transform().setLocalPosition({0, 0, 0});
  light->transform().setLocalRotation(engine::Quat::identity());
}

void SpotLightSpawnPoint::SwitchOn() {
  if (engine::SceneObject* light = _spotLightGO.get()) light->setActive(true);
}

void SpotLightSpawnPoint::SwitchOff() {
  if (engine::SceneObject* light = _spotLightGO.get()) light->setActive(false);
}

bool SpotLightSpawnPoint::Status() const {
  engine::SceneObject* light = _spotLightGO.get();
  return light && light->activeSelf();
}

}  // namespace gunsim
