// Where sound goes: the interface a backend (SDL2 mixer) implements. Headless runs have none.
#pragma once

#include <cstdint>

#include "engine/core/assets.h"

namespace engine {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Starts `clip` on voice `voice` from its beginning (a voice already sounding restarts).
  virtual void play(uint64_t voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(uint64_t voice) = 0;
  virtual void setVoiceVolume(uint64_t voice, float volume) = 0;
  // The master volume, 0 to 1, applied on top of every voice.
  virtual void setListenerVolume(float volume) = 0;
};

}  // namespace engine
