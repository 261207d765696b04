// The shot object's sound and its timed removal.
#include "game/mode1/bullet_shoot.h"

#include "engine/core/engine.h"

namespace gunsim {

void BulletShoot::SetAudio(const engine::AudioClip* audio) {
  if (engine::AudioSource* source = audioSource.get()) source->setClip(audio);
}

void BulletShoot::onStart() { engine::destroy(&object(), DespawnTime); }

}  // namespace gunsim
