// Listener volume tween.
#include "engine/tween/audio_tweens.h"

#include "engine/audio/audio_service.h"
#include "engine/tween/tween_factory.h"

namespace engine {

TweenHandle tweenListenerVolume(float end, double duration) {
  AudioService* audio = &AudioService::current();  // lives as long as the tween service
  return tweenValue<float>([audio] { return audio->listenerVolume(); },
                           [audio](const float& v) { audio->setListenerVolume(v); }, end, duration);
}

}  // namespace engine
