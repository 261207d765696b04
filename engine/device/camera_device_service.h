// The device's cameras: the list with names and facing, and the frames that reach playing camera
// textures. Scripts choose the cameras, the size of their pictures and how long the first one takes.
// As on a phone, no frame reaches any texture while the app lacks "android.permission.CAMERA"; a
// texture that plays before the grant gets its pictures from the frame the grant arrives on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/handle.h"

namespace engine {

class CameraTexture;

struct CameraDevice {
  std::string name;
  bool isFrontFacing = false;
  // Size of the pictures this camera delivers; 0 means the size the texture asked for.
  int pictureWidth = 0;
  int pictureHeight = 0;
  // Frames between play and the first picture; negative: no picture ever arrives.
  int framesUntilFirstPicture = 3;
};

class CameraDeviceService : public Service {
 public:
  // Rank of its frame work (phase 1, after the permissions).
  static constexpr int kPhaseRank = 300;
  explicit CameraDeviceService(Application& app);
  static CameraDeviceService& current();

  // A back camera "Camera 0" and a front camera "Camera 1" until a script says otherwise.
  const std::vector<CameraDevice>& devices() const { return devices_; }
  void setDevices(std::vector<CameraDevice> devices) { devices_ = std::move(devices); }
  // The device with this name, or null.
  const CameraDevice* findDevice(const std::string& name) const;

  // Called by a texture that starts playing, so that it gets its frames (while the permission holds).
  void track(CameraTexture& texture);

 private:
  void onFrame();

  std::vector<CameraDevice> devices_;
  std::vector<Ref<CameraTexture>> playing_;
};

}  // namespace engine
