// The mode-2 gun: shot, reload, scope and their locks.
#include "game/mode2/gun_3d.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/animator.h"
#include "game/mode1/bullet_shoot.h"

namespace gunsim {

// Plays the gun's actions and guards them with two flags that close and open together. Each action
// closes the flags, sets its animator parameter and starts a routine that opens them again after a
// wait. The routines take the parameter name as a std::string by value, so the name is still valid
// when the wait ends.
void Gun3D::onStart() {
  _isShoot = true;
  _isReload = true;
  _isScope = false;
}

void Gun3D::SetParameter(const char* name, bool value) {
  if (engine::Animator* animator = _playerShot.get()) animator->setBool(name, value);
}

void Gun3D::OnShoot() {
  if (!_isShoot) return;
  _isShoot = _isReload = false;
  if (!(typeGun == TypeGun3D::Scope && _isScope)) SetParameter(kShoot, true);
  if (engine::SceneObject* shot = engine::instantiate(bulletPrefab, &object())) {
    if (auto* bullet = shot->getComponent<BulletShoot>()) {
      bullet->SetAudio(_clip);
      if (engine::AudioSource* source = bullet->audioSource.get()) source->play();
    }
  }
  // Started even when the shot animation was skipped, because this routine is also what unlocks
  // the gun.
  startRoutine(OnIdle(kShoot));
}

void Gun3D::OnReload() {
  if (!_isReload) return;
  _isShoot = _isReload = false;
  SetParameter(kReload, true);
  startRoutine(OnIdleFromReload(kReload));
}

void Gun3D::OnScope() {
  // There is no lock check here. With timeData 1, a shot at 0 s and a toggle at 0.5 s unlock the
  // gun at 1 s and again at 1.5 s.
  _isShoot = _isReload = false;
  _isScope = !_isScope;
  SetParameter(kScope, _isScope);
  startRoutine(OnScopeIdle());
}

void Gun3D::AudioSound(const engine::AudioClip* audio, float value) {
  _clip = audio;
  timeData = value;
}

engine::Routine Gun3D::OnIdle(std::string para) {
  co_await engine::WaitSeconds(timeData);
  SetParameter(para.c_str(), false);
  _isShoot = _isReload = true;
}

engine::Routine Gun3D::OnIdleFromReload(std::string para) {
  co_await engine::WaitSeconds(_timeDelay);
  SetParameter(para.c_str(), false);
  _isShoot = _isReload = true;
}

engine::Routine Gun3D::OnScopeIdle() {
  co_await engine::WaitSeconds(timeData);
  _isShoot = _isReload = true;
}

}  // namespace gunsim
