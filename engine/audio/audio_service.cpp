// The audio service: master volume, play records and the backend's sink.
#include "engine/audio/audio_service.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

// Keeps the master volume and the play records itself and treats the sink as an optional output,
// so both work with no sink installed.
AudioService& AudioService::current() { return engine::app().service<AudioService>(); }

const AudioClip* AudioService::clip(const std::string& name) const { return app_.assets().findClip(name); }

void AudioService::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.f, 1.f);
  if (sink_) sink_->setListenerVolume(listenerVolume_);
}

int AudioService::playCount(const std::string& clipName) const {
  return int(
      std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& p) { return p.clip == clipName; }));
}

void AudioService::setSink(std::shared_ptr<AudioSink> sink) {
  sink_ = std::move(sink);
  // A sink installed late has missed earlier volume changes; without this, a volume already faded
  // to 0 would not reach it.
  if (sink_) sink_->setListenerVolume(listenerVolume_);
}

}  // namespace engine
