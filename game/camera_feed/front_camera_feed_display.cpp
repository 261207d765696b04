// The camera feed display: permission, the landscape turn, the back camera and its square window.
#include "game/camera_feed/front_camera_feed_display.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/device/camera_device_service.h"
#include "engine/device/permission_service.h"
#include "engine/device/screen_service.h"
#include "engine/ui/raw_image.h"

namespace gunsim {

using engine::ScreenOrientation;

engine::Rect CentredSquareWindow(int width, int height) {
  // A camera reports at least one pixel each way; guard anyway so a window is never NaN.
  const float w = float(std::max(1, width)), h = float(std::max(1, height));
  const float m = std::min(w, h);
  return {(w - m) / (2 * w), (h - m) / (2 * h), m / w, m / h};
}

void FrontCameraFeedDisplay::onStart() {
  auto& permissions = engine::PermissionService::current();
  if (!permissions.hasUserAuthorizedPermission(engine::PermissionService::kCamera))
    permissions.requestUserPermission(engine::PermissionService::kCamera);
  startRoutine(RotateAndExecute());
}

engine::Routine FrontCameraFeedDisplay::RotateAndExecute() {
  engine::ScreenService::current().requestOrientation(ScreenOrientation::LandscapeLeft);
  while (engine::ScreenService::current().orientation() != ScreenOrientation::LandscapeLeft)
    co_await engine::NextFrame{};
  startRoutine(StartRecord());
}

engine::Routine FrontCameraFeedDisplay::StartRecord() {
  std::string backCamera;
  for (const engine::CameraDevice& device : engine::CameraDeviceService::current().devices()) {
    if (device.isFrontFacing) continue;
    backCamera = device.name;
    break;
  }
  if (backCamera.empty()) {
    engine::logError(kNoBackCamera);
    co_return;
  }
  if (webcamTexture) webcamTexture->stop();
  webcamTexture = std::make_unique<engine::CameraTexture>(backCamera, kRequestedWidth, kRequestedHeight);
  webcamTexture->play();
  int frames = 0;
  while (webcamTexture->width() <= kMinimumPictureWidth || frames < kFramesBeforeShowing) {
    ++frames;
    co_await engine::NextFrame{};
  }
  isInitialized = true;
  engine::RawImage* image = rawImage.get();
  if (!image) {
    engine::logWarning("FrontCameraFeedDisplay: no raw image to show the camera in");
    co_return;
  }
  image->setTexture(webcamTexture.get());
  image->setUvRect(CentredSquareWindow(webcamTexture->width(), webcamTexture->height()));
  engine::logInfo("ktra uvRect: " + engine::toString(image->uvRect()));
}

void FrontCameraFeedDisplay::onDestroy() {
  if (webcamTexture) webcamTexture->stop();
}

}  // namespace gunsim
