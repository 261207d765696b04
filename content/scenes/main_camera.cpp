// A scene's main camera.
#include "content/scenes/main_camera.h"

#include "engine/camera/camera.h"
#include "engine/core/engine.h"

namespace gunsim {

// Each call creates another object with the main-camera tag and does not look for an existing one,
// so a scene builder calls it once.
engine::Camera* MakeMainCamera(engine::Color background) {
  engine::SceneObject* object = engine::createObject("Main Camera");
  object->setTag(engine::kMainCameraTag);
  object->transform().setPosition({0, 0, -10});
  auto* camera = object->addComponent<engine::Camera>();
  camera->setBackgroundColor(background);
  return camera;
}

}  // namespace gunsim
