// Voices on mixer channels.
#include "backend/mixer_sink.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace backend {
namespace {
// Plays engine voices on SDL_mixer channels, loading clips through a cache that also remembers
// failures as null. Two maps, voice to channel and channel to voice, must stay mirrors of each
// other, so entries are removed in pairs. A voice that ends by itself stays in both until it is
// stopped or its channel is reused. Volumes are clamped to 0..1 and scaled to the mixer's range,
// so 0.5 becomes 64 of 128.
int mixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerSink::MixerSink(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

MixerSink::~MixerSink() {
  // Channels are silenced first because the mixer reads a chunk's samples while it plays.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
}

Mix_Chunk* MixerSink::chunk(const engine::AudioClip& clip) {
  std::string key = clip.file.string();
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (!clip.file.empty()) {
    std::filesystem::path path = clip.file.is_absolute() ? clip.file : root_ / clip.file;
    c = Mix_LoadWAV(path.c_str());
    if (!c)
      engine::logWarning("backend: clip '" + clip.name + "' cannot be read from " + path.string() + ": " +
                         Mix_GetError());
  }
  chunks_[key] = c;
  return c;
}

void MixerSink::forget(int channel) {
  auto it = voices_.find(channel);
  if (it == voices_.end()) return;
  channels_.erase(it->second);
  voices_.erase(it);
}

void MixerSink::play(uint64_t voice, const engine::AudioClip& clip, float volume, bool loop) {
  // Restarting a voice releases its old channel first; otherwise two channels would name the same
  // voice.
  stop(voice);
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this sound is dropped, as a phone's mixer would
  forget(channel);          // the channel's previous voice has finished
  // A channel keeps the volume of its previous sound, so each new one sets its own.
  Mix_Volume(channel, mixVolume(volume));
  channels_[voice] = channel;
  voices_[channel] = voice;
}

void MixerSink::stop(uint64_t voice) {
  auto it = channels_.find(voice);
  if (it == channels_.end()) return;
  int channel = it->second;
  Mix_HaltChannel(channel);
  forget(channel);
}

void MixerSink::setVoiceVolume(uint64_t voice, float volume) {
  if (auto it = channels_.find(voice); it != channels_.end()) Mix_Volume(it->second, mixVolume(volume));
}

void MixerSink::setListenerVolume(float volume) { Mix_MasterVolume(mixVolume(volume)); }

}  // namespace backend
