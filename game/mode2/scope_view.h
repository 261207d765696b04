// ScopeView: what the eye sees while mode 2's gun is scoped. As the gun goes to the eye the camera's
// view narrows and a view picture fades in over the scene: the dark-edged sight of a plain gun, or the
// lens ring of a scoped one (it closes in over the last part of the raise, as an eye meets the
// scope). Coming off the scope plays the same backwards. It follows the loaded gun's scope flag in
// scaled time, after the per-frame calls.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace gunsim {

class GameFPSManger;

class ScopeView : public engine::Component {
 public:
  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<GameFPSManger> manager;  // whose gun is followed
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::CanvasGroup> sightView;  // for plain guns
  engine::Ref<engine::CanvasGroup> scopeView;  // for guns with a scope
  float raiseSeconds = 0.25f;                  // from the hip to the eye
  float normalFieldOfView = 60;
  float sightFieldOfView = 45;
  float scopeFieldOfView = 22;

  // 0 at the hip, 1 at the eye.
  float amount() const { return amount_; }

  void onStart() override;
  void onLateUpdate() override;

 private:
  void show();
  float amount_ = 0;
};

}  // namespace gunsim
