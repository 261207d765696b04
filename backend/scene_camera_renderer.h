// The backend's camera renderer: a camera drawn on demand into a texture (Camera::render) shows the
// scene as that camera sees it, at the texture's size: its background and world inside its rectangle
// there, and the canvases drawn through it, painted off screen and copied into the texture. Pixels
// outside the camera's rectangle stay as they were; the pixels drawn are opaque, as on the screen.
#pragma once

#include <filesystem>

#include "backend/painter.h"
#include "backend/sdl_session.h"
#include "engine/camera/camera_renderer.h"

namespace backend {

class SceneDrawer;

class SceneCameraRenderer : public engine::CameraRenderer {
 public:
  SceneCameraRenderer(SceneDrawer& scene, std::filesystem::path assetsRoot);

  void render(const engine::Camera& camera, engine::Texture& target) override;
  // The scene drawer is going away: from now on render() falls back to the background colour.
  void detach() { scene_ = nullptr; }

 private:
  SdlSession session_;
  SceneDrawer* scene_;
  Painter painter_;  // kept between renders, with the pictures it has read and scaled
};

}  // namespace backend
