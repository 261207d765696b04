// The dialog base: its canvas lookup and the camera set-up every opened dialog gets.
#include "shell/menu/dialog_base.h"

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"

namespace gunsim {

void Dialog<void>::ChangCameraForCanvas() {
  auto* canvas = getComponent<engine::Canvas>();
  if (!canvas) return;
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    auto cameras = engine::Camera::allCameras();
    if (!cameras.empty()) camera = cameras.front();
  }
  canvas->setWorldCamera(camera);
  canvas->setSortingOrder(kFrontSortingOrder);
}

engine::Canvas* Dialog<void>::DialogCanvas() const {
  return object().getComponentInChildren<engine::Canvas>(/*includeInactive=*/true);
}

}  // namespace gunsim
