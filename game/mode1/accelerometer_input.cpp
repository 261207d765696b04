// Shake fire from the accelerometer.
#include "game/mode1/accelerometer_input.h"

#include "engine/input/input.h"
#include "game/mode1/game_manager.h"
#include "game/mode1/gun_animation.h"
#include "game/mode1/ui_ingame_shooting.h"

namespace gunsim {

// Polls the accelerometer every frame and fires the loaded gun on a shake, but only while the
// in-game dialog is open.
void AccelerometerInput::SetData(GunAnimation* _gunAnimation) { _gun = _gunAnimation; }

void AccelerometerInput::onUpdate() {
  GunAnimation* gun = _gun.get();
  if (!gun) return;
  GameManager* manager = _gameManager ? _gameManager.get() : GameManager::Instance();
  if (!manager || !manager->_isShakeShoot || !UIIngameShooting::IsOpen()) return;
  const engine::Vec3 a = engine::Input::current().acceleration();
  // Both limits must be passed: (2.5, 0, 0) fires, while (0, -2.5, 0) is long enough but fails on
  // y.
  if (a.length() > kShakeLength && a.y > shakeThreshold) gun->ShootGun();
}

}  // namespace gunsim
