// Camera texture stand-in: a grey picture of the camera's size once its first frame has arrived.
#include "engine/device/camera_texture.h"

#include "engine/core/log.h"
#include "engine/device/camera_device_service.h"

namespace engine {

CameraTexture::CameraTexture(std::string deviceName, int requestedWidth, int requestedHeight)
    : Texture(kSizeBeforePicture, kSizeBeforePicture, deviceName),
      deviceName_(std::move(deviceName)),
      requestedWidth_(requestedWidth),
      requestedHeight_(requestedHeight) {}

void CameraTexture::play() {
  auto& cameras = CameraDeviceService::current();
  if (!cameras.findDevice(deviceName_)) logWarning("camera device not found: " + deviceName_);
  if (playing_) return;
  playing_ = true;
  framesPlayed_ = 0;
  pictures_ = 0;
  cameras.track(*this);
}

void CameraTexture::receiveFrame(const CameraDevice* device) {
  if (!playing_ || !device || device->framesUntilFirstPicture < 0) return;
  if (++framesPlayed_ < device->framesUntilFirstPicture) return;
  if (pictures_ == 0) {
    int w = device->pictureWidth > 0 ? device->pictureWidth : requestedWidth_;
    int h = device->pictureHeight > 0 ? device->pictureHeight : requestedHeight_;
    resize(w, h);
    fill(Color{0.5f, 0.5f, 0.5f, 1});
  }
  ++pictures_;
}

}  // namespace engine
