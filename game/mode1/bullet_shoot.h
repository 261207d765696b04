// BulletShoot: the shot object of modes 1 and 2. The gun makes one from its shot template for every
// shot, hands it the gun's sound with SetAudio and plays its audio source; the object then removes
// itself DespawnTime seconds (scaled time) after its first frame.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace gunsim {

class BulletShoot : public engine::Component {
 public:
  // Seconds after its first frame at which the shot object destroys itself.
  float DespawnTime = 10;
  // Plays the shot sound; set by the template.
  engine::Ref<engine::AudioSource> audioSource;

  // Sets the audio source's clip (nothing without a source).
  void SetAudio(const engine::AudioClip* audio);

  void onStart() override;
};

}  // namespace gunsim
