// The seam through which cameras are drawn on demand into a texture: the windowed backend installs a
// renderer that draws the scene as the camera sees it; without one, the headless fallback clears the
// camera's rectangle to its background colour.
#pragma once

#include "engine/core/texture.h"

namespace engine {

class Camera;

class CameraRenderer {
 public:
  virtual ~CameraRenderer() = default;
  // Draws what `camera` sees into `target`, inside the camera's rectangle on it (the viewport rect
  // times the target's size, Camera::pixelRectOn); pixels outside that rectangle stay as they are.
  virtual void render(const Camera& camera, Texture& target) = 0;
};

}  // namespace engine
