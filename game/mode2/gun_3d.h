// Gun3D: a mode-2 gun model. It plays its shot, reload and scope through the three boolean
// parameters of its animator ("Shoot", "Reload", "Scope"), makes a shot object with the gun's sound
// for every shot, and locks itself for a while after each: timeData seconds after a shot or a scope
// toggle, _timeDelay seconds after a reload. A shot or a reload asked for while locked does nothing; a
// scope toggle always happens. Every lock runs its own routine and unlocks the gun when its own wait
// ends, whatever other locks are running.
#pragma once

#include <string>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/data/type_gun_3d.h"

namespace engine {
class Animator;
}

namespace gunsim {

class Gun3D : public engine::Component {
 public:
  static constexpr const char* kShoot = "Shoot";
  static constexpr const char* kReload = "Reload";
  static constexpr const char* kScope = "Scope";

  // --- set by the building code --------------------------------------------------------------------
  TypeGun3D typeGun = TypeGun3D::Normal;  // a Scope gun plays no shot animation while scoped
  engine::Ref<engine::Animator> _playerShot;
  std::string bulletPrefab;  // template of the shot object (it carries a BulletShoot)
  float _timeDelay = 1.5f;   // seconds of the reload lock

  // --- set by the gun's manager when it loads the gun ----------------------------------------------
  float timeData = 1;                        // seconds of the shot and scope locks
  const engine::AudioClip* _clip = nullptr;  // the shot sound

  // The gun accepts a shot / a reload; the two always change together.
  bool _isShoot = true;
  bool _isReload = true;
  bool _isScope = false;

  void OnShoot();
  void OnReload();
  void OnScope();
  // Takes a sound and a lock time; nothing calls it.
  void AudioSound(const engine::AudioClip* audio, float value);
  // Locks (false) or unlocks (true) the gun; nothing calls it.
  void SetBool(bool value) { _isShoot = _isReload = value; }

  // The lock routines: each waits (scaled time), then unlocks the gun; the first two also set their
  // animator parameter back to false.
  engine::Routine OnIdle(std::string para);
  engine::Routine OnIdleFromReload(std::string para);
  engine::Routine OnScopeIdle();

  // First frame: ready and not scoped.
  void onStart() override;

 private:
  void SetParameter(const char* name, bool value);
};

}  // namespace gunsim
