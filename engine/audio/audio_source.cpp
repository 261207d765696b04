// Audio source: plays, restarts and stops its clip through the audio service.
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

// Tracks playing by the clock instead of asking the sink: play() notes the unscaled start time,
// and isPlaying() compares the time passed with the clip's length, so the answer is the same
// without a sink.
AudioService& AudioSource::audio() const { return app().service<AudioService>(); }

void AudioSource::setClip(const AudioClip* clip) {
  if (clip == clip_) return;
  stop();
  clip_ = clip;
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (playing_ && voice_)
    if (AudioSink* sink = audio().sink()) sink->setVoiceVolume(voice_, volume_);
}

void AudioSource::play() {
  if (!clip_) return;
  if (!isActiveAndEnabled()) {
    logWarning("Can not play a disabled audio source: " + object().path());
    return;
  }
  AudioService& service = audio();
  // The voice is taken at the first play and kept, so a later play restarts the same voice instead
  // of layering a second one.
  if (!voice_) voice_ = service.newVoice();
  playing_ = true;
  startedAt_ = service.app().time().unscaledTime;
  service.recordPlay({clip_->name, object().path(), Ref<AudioSource>(this), service.app().time().frameCount,
                      startedAt_, volume_, service.listenerVolume()});
  if (AudioSink* sink = service.sink()) sink->play(voice_, *clip_, volume_, loop_);
}

void AudioSource::stop() {
  if (!playing_) return;
  playing_ = false;
  // audio() needs a running application; without one only the flag is cleared.
  if (Application::current())
    if (AudioSink* sink = audio().sink()) sink->stop(voice_);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip_) return false;
  // With a clip of 2 seconds this is true at 1.9 and false at 2.0, yet playing_ stays set and
  // playTime() counts on until stop().
  return loop_ || playTime() < clip_->length;
}

double AudioSource::playTime() const {
  if (!playing_) return 0;
  return app().time().unscaledTime - startedAt_;
}

}  // namespace engine
