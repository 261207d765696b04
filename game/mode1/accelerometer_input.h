// AccelerometerInput: shake fire. Every frame in which the phone's acceleration is longer than 2.25 g,
// its y component is above shakeThreshold and the mode-1 manager has shake fire on, the loaded gun
// fires one shot; there is no cool-down, an empty magazine simply fires nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace gunsim {

class GameManager;
class GunAnimation;

class AccelerometerInput : public engine::Component {
 public:
  static constexpr float kShakeLength = 2.25f;

  // The loaded gun; none once it is destroyed.
  engine::Ref<GunAnimation> _gun;
  // The manager whose shake flag enables shake fire (set by the scene).
  engine::Ref<GameManager> _gameManager;
  // Lower bound, exclusive, for the acceleration's y component.
  float shakeThreshold = -1.5f;

  void SetData(GunAnimation* _gunAnimation);

  void onUpdate() override;
};

}  // namespace gunsim
