// ShotEffect: the look of one shot on the shot object. The muzzle flash shows for a moment and the spent
// case flies out of the ejection port, turning as it falls, then both are hidden. Scaled time, so a
// full-screen ad freezes them with the rest of the game.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace gunsim {

class ShotEffect : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> flash;  // shown from the shot for flashSeconds
  engine::Ref<engine::SceneObject> shell;  // thrown from its start place with shellVelocity
  float flashSeconds = 0.06f;
  float shellSeconds = 0.7f;
  engine::Vec2 shellVelocity{-260, 900};  // units per second in the shot object's space
  float shellGravity = -3200;
  float shellSpin = -900;  // degrees per second

  void onUpdate() override;

 private:
  float age_ = 0;
};

}  // namespace gunsim
