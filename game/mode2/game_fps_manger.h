// GameFPSManger: the manager of mode 2 ("GameFps"). At its first frame it makes the gun chosen on
// the home screen under the gun parent and copies its magazine size, sound and lock time; then it
// counts the bullets of every press of the shoot button (refilling at once when the count reaches
// 0), reloads, and toggles the scope with the crosshair shown exactly while the gun is not scoped.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace gunsim {

class DataGameManager;
class Gun3D;
class UIIngameFps;

class GameFPSManger : public engine::Component {
 public:
  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<UIIngameFps> ingameFps;                // the panel
  engine::Ref<engine::SceneObject> centerPoint;      // the crosshair
  engine::Ref<engine::Camera> _camera;               // only its rotation is logged
  engine::Ref<engine::SceneObject> fpsGunTransform;  // the gun model is made under it

  // --- kept by the manager -------------------------------------------------------------------------
  bool _outOfBullets = false;  // set when the count reaches 0, cleared by OnReload in the same step
  int bulletNumber = 0;
  int saveBulletNumber = 0;  // the loaded gun's magazine size
  engine::Ref<DataGameManager> _dataManager;

  // The loaded gun, or null.
  Gun3D* gun() const;

  // Makes the chosen gun's model and copies its settings.
  void LoadGunFps();
  // One press of the shoot button: a bullet less (and a shot, if the gun takes it) while any are left;
  // at 0 the count refills at once through OnReload.
  void OnShoot();
  // Refills the count and asks the gun to reload. The counter is not refreshed here.
  void OnReload();
  // Toggles the gun's scope; the crosshair shows exactly when the gun is not scoped.
  void OnScope();

  // First frame: finds the game data, loads the gun and shows the count.
  void onStart() override;

 private:
  engine::Ref<Gun3D> _gun;
};

}  // namespace gunsim
