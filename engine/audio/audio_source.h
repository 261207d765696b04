// A component that plays one clip at a time. Playing again restarts the clip; disabling the component
// stops it. A source counts as playing until its clip's length has passed in real time (a looping one
// until it is stopped), so sounds go on while the time scale is 0.
#pragma once

#include <cstdint>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {

class AudioService;

class AudioSource : public Component {
 public:
  const AudioClip* clip() const { return clip_; }
  // The clip to play next; changing it stops the one sounding.
  void setClip(const AudioClip* clip);

  float volume() const { return volume_; }
  void setVolume(float volume);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  // Starts the clip from its beginning (again, if it sounds already); every play is recorded. Without a
  // clip nothing happens; on a disabled source a warning is logged and nothing plays.
  void play();
  // The same as play: back to the clip's beginning.
  void restart() { play(); }
  void stop();
  bool isPlaying() const;
  // Seconds since the last play began (0 when stopped).
  double playTime() const;

  void onDisable() override { stop(); }

 private:
  AudioService& audio() const;

  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  double startedAt_ = 0;
  uint64_t voice_ = 0;
};

}  // namespace engine
