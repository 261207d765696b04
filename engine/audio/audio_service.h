// The application's audio: clips by name, the listener's master volume, a record of every play for
// tests, and the sink a backend installs to make real sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_sink.h"
#include "engine/core/application.h"
#include "engine/core/handle.h"

namespace engine {

class AudioSource;

// One play of a source, as tests read it back.
struct PlayRecord {
  std::string clip;        // the clip's name
  std::string objectPath;  // path of the playing source's scene object
  Ref<AudioSource> source;
  uint64_t frame = 0;
  double unscaledTime = 0;
  float volume = 1;          // the source's volume
  float listenerVolume = 1;  // the master volume at that moment
};

class AudioService : public Service {
 public:
  explicit AudioService(Application& app) : app_(app) {}
  static AudioService& current();

  // The clip registered under this name, or null. Clips live as long as the application.
  const AudioClip* clip(const std::string& name) const;

  // Master volume, 0 to 1 (values outside are clamped); 1 at start.
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);

  const std::vector<PlayRecord>& plays() const { return plays_; }
  // Plays of the clip with this name.
  int playCount(const std::string& clipName) const;
  void clearPlays() { plays_.clear(); }

  // The backend's sink, or null (headless).
  void setSink(std::shared_ptr<AudioSink> sink);
  AudioSink* sink() const { return sink_.get(); }

  // Called by sources.
  uint64_t newVoice() { return ++lastVoice_; }
  void recordPlay(PlayRecord record) { plays_.push_back(std::move(record)); }
  Application& app() const { return app_; }

 private:
  Application& app_;
  float listenerVolume_ = 1;
  std::vector<PlayRecord> plays_;
  std::shared_ptr<AudioSink> sink_;
  uint64_t lastVoice_ = 0;
};

}  // namespace engine
