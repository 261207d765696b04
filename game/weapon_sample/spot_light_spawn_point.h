// SpotLightSpawnPoint: where a weapon carries its switchable spotlight, made from a template under
// this point.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace gunsim {

class SpotLightSpawnPoint : public engine::Component {
 public:
  // Makes the spotlight from the template and puts it under this point with no local offset or turn.
  // A missing template makes none (and says so), so the weapon simply has no light.
  void Setup(const std::string& spotLightPrefab);
  void SwitchOn();
  void SwitchOff();
  // Whether the spotlight exists and is shown (its own active flag).
  bool Status() const;

  engine::SceneObject* spotLight() const { return _spotLightGO.get(); }

 private:
  engine::Ref<engine::SceneObject> _spotLightGO;
};

}  // namespace gunsim
