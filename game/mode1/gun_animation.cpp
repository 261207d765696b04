// Firing a mode-1 gun: fire modes, one shot, the burst routine and the recoil.
#include "game/mode1/gun_animation.h"

#include "engine/core/engine.h"
#include "engine/device/vibration_service.h"
#include "engine/tween/transform_tweens.h"
#include "game/data/helper_manager.h"
#include "game/mode1/bullet_shoot.h"
#include "game/mode1/game_manager.h"
#include "game/mode1/ui_ingame_shooting.h"

namespace gunsim {
namespace {

// Turns presses, held fire and bursts into single shots and animates the recoil. Every path ends
// in ShootGun, which takes a bullet from the in-game dialog, makes the shot object and starts the
// recoil. The dialog owns the bullet count, and its WasShot() is read here as "a bullet is left".
// isShoot is false while the gun recoils; of the paths here only AutoShoot waits for it, so
// presses and bursts can fire mid-recoil.
bool BulletLeft() {
  const UIIngameShooting* dialog = UIIngameShooting::Instance();
  return dialog && dialog->WasShot();
}

}  // namespace

void GunAnimation::onStart() {
  if (GameManager* manager = GameManager::Instance()) gameManager = manager;
}

// Looks the manager up again whenever the handle is empty, so a press that comes before onStart
// still finds it.
GameManager* GunAnimation::Manager() {
  if (!gameManager) gameManager = GameManager::Instance();
  return gameManager.get();
}

void GunAnimation::Shooting() {
  GameManager* manager = Manager();
  if (!manager) return;
  switch (manager->_shootingMode) {
    case ShootingMode::Singer:
    case ShootingMode::Auto:
      if (!BulletLeft()) return PlayEmpty();
      ShootGun();
      break;
    case ShootingMode::Burst:
      if (!BulletLeft()) return PlayEmpty();
      BurstShoot();
      break;
    case ShootingMode::Shake:
    case ShootingMode::None:
      break;
  }
}

void GunAnimation::AutoShoot() {
  if (isShoot && BulletLeft()) ShootGun();
}

void GunAnimation::BurstShoot() { startRoutine(Burst()); }

// The magazine is checked again for each shot: with 2 bullets left, a burst of 5 fires twice and
// its other passes do nothing. By default the shots fall at 0, 0.4, 0.8, 1.2 and 1.6 s.
engine::Routine GunAnimation::Burst() {
  for (int i = 0; i < burstBullet; ++i) {
    ShootGun();
    co_await engine::WaitSeconds(burstTimeDelay);
  }
}

void GunAnimation::ShootGun() {
  UIIngameShooting* dialog = UIIngameShooting::Instance();
  // Checked here as well as in Shooting, because burst and shake fire call this directly.
  if (!dialog || !dialog->WasShot()) return;
  const DataPlayer& settings = HelperManager::DataPlayer();
  if (settings.isFlash)
    if (GameManager* manager = GameManager::Instance()) manager->OnFlash(true);
  // Holds back automatic fire until Recoil sets the flag again.
  isShoot = false;
  dialog->DestroyBullet();
  // Without a muzzle or a shot template the bullet is still spent and the gun still recoils; only
  // the shot object and its sound are missing.
  if (engine::SceneObject* muzzle = bultetPos.get())
    if (engine::SceneObject* shot = engine::instantiate(bultet, muzzle))
      if (BulletShoot* bullet = shot->getComponent<BulletShoot>()) {
        // The clip has to be in place before play(); the effects setting decides only whether it
        // is heard.
        bullet->SetAudio(_clip);
        if (engine::AudioSource* audio = bullet->audioSource.get(); audio && settings.isEffect) audio->play();
      }
  if (settings.isHaptic) engine::VibrationService::current().vibrate();
  Recoil();
}

void GunAnimation::Recoil() {
  engine::SceneObject* part = Gun.get();
  if (!part) {
    // With no part to move, no tween would end and set the flag, and automatic fire would stop
    // after one shot.
    isShoot = true;
    return;
  }
  // New tweens join the ones still running: a shot during a recoil kicks again from where the gun is.
  engine::Ref<GunAnimation> self = this;
  engine::tweenLocalX(part->transform(), _xPosition, _timeGun).setEase(ease);
  engine::tweenLocalRotation(part->transform(), _gunRotate, _timeGun).setEase(ease).onComplete([self] {
    // The callback goes through a handle because the gun can be removed while its tween is
    // running.
    GunAnimation* gun = self.get();
    engine::SceneObject* moving = gun ? gun->Gun.get() : nullptr;
    if (!moving) return;
    // The return goes to x = 0 and zero rotation, not to the pose before the shot, so the part
    // must rest there. With _timeGun at 0.2, a lone shot's recoil takes about 0.4 s, which paces
    // automatic fire.
    engine::tweenLocalX(moving->transform(), 0, gun->_timeGun).setEase(gun->ease);
    engine::tweenLocalRotation(moving->transform(), {0, 0, 0}, gun->_timeGun)
        .setEase(gun->ease)
        .onComplete([self] {
          if (GunAnimation* done = self.get()) done->isShoot = true;
        });
  });
}

void GunAnimation::PlayEmpty() {
  engine::AudioSource* audio = emptyAudio.get();
  if (!audio || !emptyClip || !HelperManager::DataPlayer().isEffect) return;
  audio->setClip(emptyClip);
  audio->play();
}

}  // namespace gunsim
