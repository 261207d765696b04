// Real sound for the engine's audio model through SDL2_mixer: each voice of an audio source plays on
// a mixer channel; the listener's volume is the mixer's master volume. Clips are read from their WAV
// files once and kept; a clip that cannot be read is reported once and stays silent.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_sink.h"

struct Mix_Chunk;

namespace backend {

class MixerSink : public engine::AudioSink {
 public:
  // Relative clip files are found under assetsRoot. The mixer must be open (SdlSession with audio).
  explicit MixerSink(std::filesystem::path assetsRoot);
  ~MixerSink() override;

  void play(uint64_t voice, const engine::AudioClip& clip, float volume, bool loop) override;
  void stop(uint64_t voice) override;
  void setVoiceVolume(uint64_t voice, float volume) override;
  void setListenerVolume(float volume) override;

 private:
  Mix_Chunk* chunk(const engine::AudioClip& clip);
  void forget(int channel);

  std::filesystem::path root_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<uint64_t, int> channels_;  // voice -> channel
  std::unordered_map<int, uint64_t> voices_;    // channel -> voice
};

}  // namespace backend
