// Phone camera service stand-in: torch switching with recorded calls and scriptable failures.
#include "engine/device/phone_camera_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

// Torch calls are checked against the camera ids, the ids with a flash and any scripted failure,
// in that order, before the set of lit torches changes. Availability affects only the lookup by
// service name, not calls on a service already obtained.
PhoneCameraService& PhoneCameraService::current() { return app().service<PhoneCameraService>(); }

PhoneCameraService* PhoneCameraService::getSystemService(std::string_view name) {
  auto& service = current();
  return name == kServiceName && service.available_ ? &service : nullptr;
}

void PhoneCameraService::setTorchMode(const std::string& cameraId, bool enabled) {
  // Recorded as failed first, so a call that throws below is still in the list; the flag is
  // cleared once all checks pass.
  calls_.push_back({cameraId, enabled, true, app().time().frameCount});
  if (std::find(cameraIds_.begin(), cameraIds_.end(), cameraId) == cameraIds_.end())
    throw std::invalid_argument("Camera " + cameraId + " is unknown");
  if (!withFlash_.count(cameraId))
    throw std::invalid_argument("Camera " + cameraId + " does not have a flash unit");
  if (failure_) throw std::runtime_error(*failure_);
  calls_.back().failed = false;
  if (enabled)
    torchOn_.insert(cameraId);
  else
    torchOn_.erase(cameraId);
}

void PhoneCameraService::setCameraIds(std::vector<std::string> ids, std::set<std::string> idsWithFlash) {
  cameraIds_ = std::move(ids);
  withFlash_ = std::move(idsWithFlash);
  // A camera that loses its flash also loses its lit torch.
  std::erase_if(torchOn_, [this](const std::string& id) { return !withFlash_.count(id); });
}

}  // namespace engine
