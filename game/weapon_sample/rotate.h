// Rotate: turns its object around a target's position about the world's vertical axis, after the
// per-frame calls, at RotationFactor degrees a second of scaled time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace gunsim {

class Rotate : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Target;  // the centre of the orbit
  float RotationFactor = 5;

  void onLateUpdate() override;
};

}  // namespace gunsim
