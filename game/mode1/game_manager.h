// GameManager: the mode-1 manager of the home scene. It places a chosen gun of the mode-1 catalogue
// under the gun anchor, hides the home screen and opens the in-game dialog; it holds the fire mode the
// dialog's buttons choose, the magazine size the swipe reload refills to, and blinks the torch for a
// shot. Back removes the gun and shows the home screen again. The newest manager wins.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/data/gun_shooting_data.h"
#include "game/data/shooting_mode.h"

namespace gunsim {

class AccelerometerInput;
class DataGameManager;
class FlashController;

class GameManager : public engine::Component {
 public:
  // The live mode-1 manager, or null.
  static GameManager* Instance();

  // --- set by the scene ----------------------------------------------------------------------------
  engine::Ref<AccelerometerInput> accelerometerInput;  // receives the loaded gun
  engine::Ref<engine::SceneObject> _uiHomeCanvas;      // hidden while a gun is played
  engine::Ref<engine::SceneObject> gunPos;             // the anchor guns are placed under
  engine::Ref<engine::SceneObject> buletReload;        // the reload object, shown on an empty magazine

  // --- set at the first frame and by the dialog's mode buttons -------------------------------------
  engine::Ref<DataGameManager> dataManager;
  GunShootingData gunShootingData;  // the mode-1 catalogue of the data manager
  ShootingMode _shootingMode = ShootingMode::Singer;
  bool _isAutoShoot = false;
  bool _isShakeShoot = false;
  int xxxx = 0;  // magazine size of the loaded gun: what the swipe reload refills to
  engine::Ref<FlashController> flashController;

  // Plays the catalogue's gun at `index`: places it, opens the dialog and fills its bullet row. An index
  // outside the catalogue, or a gun whose template is missing, is logged and nothing changes.
  void LoadGunShooting(int index);
  // Hides the home screen and opens the in-game dialog.
  void OnPlay();
  // Shows the home screen, hides the reload object, closes the dialog and removes the gun.
  void OnHome();
  // Blinks the torch for a shot: on now, then off, on and off again 0.1, 0.12 and 0.1 s apart, on real
  // time so a full-screen ad opening mid-blink never leaves the torch lit.
  void OnFlash(bool enable);

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  engine::Routine BlinkTorch();
  // The catalogue, taken from the data manager if the first frame has not come yet.
  const GunShootingData& Catalogue();
};

}  // namespace gunsim
