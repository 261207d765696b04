// A live camera picture as a texture: 16 x 16 pixels until the camera's first picture arrives, then
// the camera's picture size. Frames come from CameraDeviceService while the texture plays and the app
// holds the camera permission; each frame repaints a moving test card so a feed on screen is seen to
// be live.
#pragma once

#include <string>

#include "engine/core/texture.h"

namespace engine {

struct CameraDevice;

class CameraTexture : public Texture {
 public:
  static constexpr int kSizeBeforePicture = 16;

  CameraTexture(std::string deviceName, int requestedWidth, int requestedHeight);

  const std::string& deviceName() const { return deviceName_; }
  int requestedWidth() const { return requestedWidth_; }
  int requestedHeight() const { return requestedHeight_; }

  // Starts the camera; an unknown device name logs a warning and no picture ever arrives.
  void play();
  // Stops the camera; the last picture stays.
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // Pictures received since the last play.
  int picturesReceived() const { return pictures_; }

  // One frame of the device (null when it is gone); called by CameraDeviceService.
  void receiveFrame(const CameraDevice* device);

 private:
  std::string deviceName_;
  int requestedWidth_;
  int requestedHeight_;
  bool playing_ = false;
  int framesPlayed_ = 0;
  int pictures_ = 0;
};

// Paints picture number `index` of the stand-in's test card: colour bars drifting sideways, a light
// band sweeping down and a dark frame one pixel inside the edge, so that movement, crop and
// orientation can all be read off a screenshot.
void paintCameraTestCard(Texture& texture, int index);

}  // namespace engine
