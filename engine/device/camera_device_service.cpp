// Camera devices stand-in: hands each frame to the playing camera textures.
#include "engine/device/camera_device_service.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/device/camera_texture.h"
#include "engine/device/permission_service.h"

namespace engine {

// Keeps a list of playing textures and, once per frame in the Input phase, passes each the device
// its name matches. A texture enters through track when play starts and drops out at the next
// frame after it stops or is gone.
CameraDeviceService::CameraDeviceService(Application& app)
    : devices_{{"Camera 0", false, 0, 0, 3}, {"Camera 1", true, 0, 0, 3}} {
  app.addPhaseHook(FramePhase::Input, kPhaseRank, "camera devices", [this] { onFrame(); });
}

CameraDeviceService& CameraDeviceService::current() { return app().service<CameraDeviceService>(); }

const CameraDevice* CameraDeviceService::findDevice(const std::string& name) const {
  for (const auto& device : devices_)
    if (device.name == name) return &device;
  return nullptr;
}

void CameraDeviceService::track(CameraTexture& texture) {
  Ref<CameraTexture> ref(&texture);
  // A texture stopped and replayed between two frames is still listed; a second entry would give
  // it two pictures per frame.
  if (std::find(playing_.begin(), playing_.end(), ref) == playing_.end()) playing_.push_back(ref);
}

void CameraDeviceService::onFrame() {
  std::erase_if(playing_, [](const Ref<CameraTexture>& t) { return !t || !t->isPlaying(); });
  if (playing_.empty()) return;
  // Textures stay listed here, so their wait for a first picture begins with the grant.
  if (!PermissionService::current().hasUserAuthorizedPermission(PermissionService::kCamera)) return;
  for (auto& texture : playing_) texture->receiveFrame(findDevice(texture->deviceName()));
}

}  // namespace engine
