// Where an application keeps its camera renderer, and the headless drawing used while it has none.
#pragma once

#include <memory>

#include "engine/camera/camera_renderer.h"
#include "engine/core/application.h"

namespace engine {

class CameraRenderService : public Service {
 public:
  explicit CameraRenderService(Application&) {}
  // The running application's.
  static CameraRenderService& current();

  // The backend's renderer; null goes back to the headless fallback.
  void setRenderer(std::shared_ptr<CameraRenderer> renderer) { renderer_ = std::move(renderer); }
  CameraRenderer* renderer() const { return renderer_.get(); }

  // Draws the camera into the target through the installed renderer, or through the fallback.
  void render(const Camera& camera, Texture& target);
  // Renders so far, for tests.
  int renderCount() const { return renders_; }

 private:
  std::shared_ptr<CameraRenderer> renderer_;
  int renders_ = 0;
};

// The headless drawing: the camera's rectangle on the target filled with its background colour.
void clearToBackground(const Camera& camera, Texture& target);

}  // namespace engine
