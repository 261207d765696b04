// Loading a mode-1 gun into the scene, going back home, and the torch blink of a shot.
#include "game/mode1/game_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/singleton/class_instance.h"
#include "game/data/data_game_manager.h"
#include "game/mode1/accelerometer_input.h"
#include "game/mode1/flash_controller.h"
#include "game/mode1/gun_animation.h"
#include "game/mode1/ui_ingame_shooting.h"

namespace gunsim {

// Swaps mode-1 guns in and out of the scene and blinks the torch for shots. A load validates the
// gun first, then empties the anchor, places the copy, opens the dialog and gives the gun to the
// shake input and the dialog; OnHome takes this apart again. The live manager is registered
// through ClassInstance on creation and withdrawn on destruction.
GameManager* GameManager::Instance() { return ClassInstance<GameManager>::Get(); }

void GameManager::onCreate() {
  if (GameManager* previous = Instance(); previous && previous != this) engine::destroy(previous);
  ClassInstance<GameManager>::Set(this);
}

// A replaced manager may be destroyed after its successor has registered, so it must not clear an
// entry that is no longer its own.
void GameManager::onDestroy() { ClassInstance<GameManager>::ClearIf(this); }

void GameManager::onStart() {
  dataManager = DataGameManager::instance;
  if (DataGameManager* data = dataManager.get()) gunShootingData = data->gunDataMode_1;
  // Every start returns to single shots with automatic and shake fire off.
  _shootingMode = ShootingMode::Singer;
  _isAutoShoot = false;
  _isShakeShoot = false;
  flashController = getComponent<FlashController>();
}

const GunShootingData& GameManager::Catalogue() {
  // An empty list counts as not loaded yet, so the copy is tried again on each call until the data
  // manager has guns.
  if (gunShootingData.listGun.empty())
    if (DataGameManager* data = DataGameManager::instance.get()) gunShootingData = data->gunDataMode_1;
  return gunShootingData;
}

void GameManager::LoadGunShooting(int index) {
  const GunShootingData& catalogue = Catalogue();
  if (index < 0 || size_t(index) >= catalogue.listGun.size()) {
    engine::logError("GameManager: there is no mode-1 gun " + std::to_string(index));
    return;
  }
  const GunShootingMode& gun = catalogue.listGun[size_t(index)];
  // The copy is made before the old gun is removed, so a missing template leaves the current gun
  // in play.
  engine::SceneObject* copy = engine::instantiate(gun._gunPrefab);
  if (!copy) {
    engine::logError("GameManager: the gun template '" + gun._gunPrefab + "' is missing");
    return;
  }
  // A reward that unlocks a gun can arrive while another one is played: one gun at a time.
  if (engine::SceneObject* anchor = gunPos.get())
    for (size_t i = 0; i < anchor->childCount(); ++i) engine::destroy(anchor->child(i));
  // Attached only after the anchor has been emptied; the other way round, the loop above would
  // destroy the new gun as well.
  copy->setParent(gunPos.get(), true);
  copy->transform().setPosition(gun._posGun);
  // The position belongs to the copy itself, the scale and the GunAnimation to its first child.
  engine::SceneObject* first = copy->child(0);
  if (first) first->transform().setLocalScale(gun._scaleGun);
  // The dialog is shown before it is filled, because the fill below is skipped when there is no
  // dialog instance.
  OnPlay();
  GunAnimation* animation = first ? first->getComponent<GunAnimation>() : nullptr;
  // If no GunAnimation was found this stores null, which also detaches the previous gun from shake
  // fire.
  if (AccelerometerInput* shake = accelerometerInput.get()) shake->_gun = animation;
  if (UIIngameShooting* dialog = UIIngameShooting::Instance())
    dialog->SetDataGun(animation, engine::app().assets().findClip(gun._bulletAudioClip), gun._limitBulet);
  xxxx = gun._limitBulet;
}

void GameManager::OnPlay() {
  if (engine::SceneObject* home = _uiHomeCanvas.get()) home->setActive(false);
  UIIngameShooting::Show();
}

void GameManager::OnHome() {
  if (engine::SceneObject* home = _uiHomeCanvas.get()) home->setActive(true);
  if (engine::SceneObject* reload = buletReload.get()) reload->setActive(false);
  UIIngameShooting::Hide();
  if (engine::SceneObject* anchor = gunPos.get())
    for (size_t i = 0; i < anchor->childCount(); ++i) engine::destroy(anchor->child(i));
  // The shake input must not fire a gun that is on its way out.
  if (AccelerometerInput* shake = accelerometerInput.get()) shake->_gun.reset();
}

void GameManager::OnFlash(bool enable) {
  FlashController* torch = flashController.get();
  if (!torch) return;
  torch->ToggleFlash(enable);
  // Only switching on starts a blink, and the torch is already lit when the routine begins.
  if (enable) startRoutine(BlinkTorch());
}

// Counted from the shot, the torch goes off at 0.1 s, on at 0.22 s and off at 0.32 s.
engine::Routine GameManager::BlinkTorch() {
  // The controller is looked up again at each step, since it may be gone after a wait.
  auto toggle = [this](bool on) {
    if (FlashController* torch = flashController.get()) torch->ToggleFlash(on);
  };
  co_await engine::WaitRealSeconds(0.1);
  toggle(false);
  co_await engine::WaitRealSeconds(0.12);
  toggle(true);
  co_await engine::WaitRealSeconds(0.1);
  toggle(false);
}

}  // namespace gunsim
