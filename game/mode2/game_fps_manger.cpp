// Mode 2's manager: the gun's loading, the bullet count, the reload and the scope.
#include "game/mode2/game_fps_manger.h"

#include <algorithm>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/data/data_game_manager.h"
#include "game/data/helper_manager.h"
#include "game/mode2/gun_3d.h"
#include "game/mode2/ui_ingame_fps.h"

namespace gunsim {

// Runs mode 2 around one loaded gun: the bullet count lives here, while the gun keeps its own
// locks and animations. LoadGunFps stores the gun, and the other operations reach it through gun()
// and skip it when it is null. OnShoot drives the rest of the cycle, from the spent bullet through
// the refill to the panel's counter.
Gun3D* GameFPSManger::gun() const { return _gun.get(); }

void GameFPSManger::onStart() {
  // Must come before LoadGunFps, which reads the catalogue through this handle. The counter is
  // shown last, because loading sets the number.
  _dataManager = DataGameManager::instance;
  _outOfBullets = false;
  LoadGunFps();
  if (UIIngameFps* panel = ingameFps.get()) panel->OnChangeBulletNumberTxt(bulletNumber);
}

void GameFPSManger::LoadGunFps() {
  DataGameManager* data = _dataManager.get();
  if (!data) {
    engine::logWarning("GameFPSManger: no DataGameManager in the game, so no gun to load");
    return;
  }
  const auto& guns = data->gunDataMode_2.listGun;
  if (guns.empty()) {
    engine::logWarning("GameFPSManger: the mode-2 catalogue has no gun");
    return;
  }
  // The saved choice comes from a file: keep it inside the catalogue.
  const int chosen = HelperManager::DataPlayer().currentGunMode_2;
  // With 5 guns a saved 7 becomes index 4 and a saved -1 becomes 0. The empty check above has to
  // come first, since the upper bound would otherwise be -1.
  const auto& record = guns[size_t(std::clamp(chosen, 0, int(guns.size()) - 1))];
  engine::SceneObject* model = engine::instantiate(record._gunPrefab, fpsGunTransform.get());
  // Set before the model is checked, so the count is right even when the gun's template is
  // missing.
  bulletNumber = saveBulletNumber = record._limitBulet;
  if (!model) {
    engine::logWarning("GameFPSManger: no gun template '" + record._gunPrefab + "'");
    return;
  }
  Gun3D* gun = model->getComponentInChildren<Gun3D>();
  // Stored before the check, so a model without a Gun3D leaves gun() null.
  _gun = gun;
  if (!gun) {
    engine::logWarning("GameFPSManger: the gun template '" + record._gunPrefab + "' has no Gun3D");
    return;
  }
  gun->_clip = engine::app().assets().findClip(record._bulletAudioClip);
  gun->timeData = record._supportTimeDlay;
}

void GameFPSManger::OnShoot() {
  if (bulletNumber > 0) {
    --bulletNumber;
    if (Gun3D* g = gun()) g->OnShoot();
  }
  if (bulletNumber == 0) {
    _outOfBullets = true;
    if (UIIngameFps* panel = ingameFps.get()) panel->ChangeBtnImage(true);
    OnReload();
  }
  // Written after a possible refill: with a magazine of 30, the press that spends the last bullet
  // shows 30, not 0.
  if (UIIngameFps* panel = ingameFps.get()) panel->OnChangeBulletNumberTxt(bulletNumber);
  if (engine::Camera* camera = _camera.get())
    engine::logInfo("check camrotate: " + engine::toString(camera->transform().eulerAngles()));
}

void GameFPSManger::OnReload() {
  _outOfBullets = false;
  bulletNumber = saveBulletNumber;
  if (UIIngameFps* panel = ingameFps.get()) panel->ChangeBtnImage(false);
  if (Gun3D* g = gun()) g->OnReload();
}

void GameFPSManger::OnScope() {
  Gun3D* g = gun();
  if (!g) return;
  g->OnScope();
  // Read after the toggle, so the crosshair follows the gun's new state.
  if (engine::SceneObject* crosshair = centerPoint.get()) crosshair->setActive(!g->_isScope);
}

}  // namespace gunsim
