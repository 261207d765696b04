// FlashController: the phone's torch through the camera service. At its first frame it asks for the
// camera permission (without waiting for the answer), takes the camera service and the first camera id;
// ToggleFlash then switches that camera's torch. Without a service or a camera every call does nothing.
// A torch call the platform refuses is logged and goes no further, so it never stops a shot; the torch
// is switched off when the controller goes while it is lit.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class PhoneCameraService;
}

namespace gunsim {

class FlashController : public engine::Component {
 public:
  // The camera service, or null when the platform has none; taken at the first frame.
  engine::PhoneCameraService* cameraManager = nullptr;
  // The first id of the camera list; empty when the list is.
  std::string cameraId;

  // Torch on (true) or off (false) on the camera `cameraId`.
  void ToggleFlash(bool enable);
  // The torch state this controller last set.
  bool TorchLit() const { return lit_; }

  void onStart() override;
  void onDisable() override;

 private:
  bool lit_ = false;
};

}  // namespace gunsim
