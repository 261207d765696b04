// GunAnimation: the mode-1 gun, on the first child of a gun object. It fires by the manager's fire mode
// (one shot per press, a burst per press, automatic fire while held; shake fire comes from
// AccelerometerInput), and each shot takes a bullet from the in-game dialog, makes a shot object at the
// muzzle with the gun's sound and kicks the gun back and up with a tween and back again.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/easing.h"

namespace gunsim {

class GameManager;

class GunAnimation : public engine::Component {
 public:
  engine::Ref<GameManager> gameManager;  // the manager whose fire mode is read; taken at the first frame
  engine::Ref<engine::SceneObject> Gun;  // the part that recoils
  engine::Ease ease = engine::Ease::InOutSine;
  float _timeGun = 0.2f;                       // seconds of each recoil tween
  float _xPosition = -45;                      // local x of Gun at the recoil's peak
  engine::Vec3 _gunRotate{0, 0, 0};            // local rotation (Euler degrees) of Gun at the recoil's peak
  std::string bultet;                          // template of the shot object (it carries a BulletShoot)
  engine::Ref<engine::SceneObject> bultetPos;  // parent of new shot objects: the muzzle
  const engine::AudioClip* _clip = nullptr;    // the shot sound, set by the dialog
  int burstBullet = 5;
  float burstTimeDelay = 0.4f;
  bool isShoot = true;  // at rest: false from a shot until its recoil has returned

  // --- set by the gun's template -------------------------------------------------------------------
  const engine::Sprite* bulletIcon = nullptr;    // the round the dialog's bullet row shows for this gun
  const engine::AudioClip* emptyClip = nullptr;  // the dry click of a press on an empty gun
  engine::Ref<engine::AudioSource> emptyAudio;   // plays emptyClip

  // A press on the dialog: single and automatic fire one shot, burst starts a burst, shake and none do
  // nothing. A press on an empty gun only clicks.
  void Shooting();
  // Automatic fire while held: one shot when the gun is at rest and bullets are left.
  void AutoShoot();
  // One shot; nothing at all when no bullet is left.
  void ShootGun();
  // Starts a burst: burstBullet shots, burstTimeDelay seconds after each.
  void BurstShoot();
  void AudioSound(const engine::AudioClip* audio) { _clip = audio; }

  void onStart() override;

 private:
  engine::Routine Burst();
  GameManager* Manager();
  void Recoil();
  void PlayEmpty();
};

}  // namespace gunsim
