// The torch through the phone's camera service.
#include "game/mode1/flash_controller.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/device/permission_service.h"
#include "engine/device/phone_camera_service.h"

namespace gunsim {

void FlashController::onStart() {
  engine::PermissionService& permissions = engine::PermissionService::current();
  if (!permissions.hasUserAuthorizedPermission(engine::PermissionService::kCamera))
    permissions.requestUserPermission(engine::PermissionService::kCamera);
  cameraManager = engine::PhoneCameraService::getSystemService(engine::PhoneCameraService::kServiceName);
  if (cameraManager && !cameraManager->cameraIdList().empty())
    cameraId = cameraManager->cameraIdList().front();
}

void FlashController::ToggleFlash(bool enable) {
  if (!cameraManager || cameraId.empty()) return;
  try {
    cameraManager->setTorchMode(cameraId, enable);
  } catch (const std::exception& error) {
    // A camera in use or without a flash unit refuses; the shot goes on without the torch.
    engine::logWarning(std::string("Flash toggle failed: ") + error.what());
    return;
  }
  lit_ = enable;
  engine::logInfo(std::string("Flash toggled: ") + (enable ? "True" : "False") + cameraManager->toString() +
                  cameraId);
}

void FlashController::onDisable() {
  if (lit_) ToggleFlash(false);
}

}  // namespace gunsim
