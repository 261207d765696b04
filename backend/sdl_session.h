// Start and end of the SDL libraries the backend uses. Off-screen drawing needs no display and no
// audio device: only the image and font libraries start; a window session also starts video, and
// sound when an audio device opens.
#pragma once

namespace backend {

class SdlSession {
 public:
  struct Options {
    bool video = false;  // a window will be opened (needs a display: x11 or wayland)
    bool audio = false;  // try to open an audio device (a failure is logged and sound stays off)
  };
  explicit SdlSession(Options options);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  bool videoReady() const { return video_; }
  bool audioReady() const { return audio_; }

 private:
  bool video_ = false;
  bool audio_ = false;
};

}  // namespace backend
