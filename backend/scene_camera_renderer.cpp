// Drawing one camera into a texture.
#include "backend/scene_camera_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "backend/scene_drawer.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_render_service.h"
#include "engine/core/log.h"

namespace backend {

SceneCameraRenderer::SceneCameraRenderer(SceneDrawer& scene, std::filesystem::path assetsRoot)
    : session_(SdlSession::Options{}), scene_(&scene), painter_(std::move(assetsRoot)) {}

void SceneCameraRenderer::render(const engine::Camera& camera, engine::Texture& target) {
  if (!scene_) {
    engine::clearToBackground(camera, target);
    return;
  }
  const int w = target.width(), h = target.height();
  // The camera's rectangle in texture rows from the top, rounded as the painter rounds it.
  const engine::Rect r = camera.pixelRectOn(w, h);
  const int x0 = std::clamp(int(std::lround(r.x)), 0, w), x1 = std::clamp(int(std::lround(r.xMax())), 0, w);
  const int top = std::clamp(int(std::lround(float(h) - r.yMax())), 0, h);
  const int bottom = std::clamp(int(std::lround(float(h) - r.y)), 0, h);
  if (x0 >= x1 || top >= bottom) return;

  DrawList list;
  scene_->buildCamera(camera, w, h, list);
  // A picture made for this render only: a camera drawn into an enlarged target would otherwise keep
  // a large surface alive between renders.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!picture) {
    engine::logError(std::string("backend: no picture to draw the camera on: ") + SDL_GetError());
    return;
  }
  painter_.paint(list, picture.get(), {0, 0, float(w), float(h)});
  const size_t rowBytes = size_t(x1 - x0) * 4;
  for (int y = top; y < bottom; ++y) {
    const uint8_t* from =
        static_cast<const uint8_t*>(picture->pixels) + size_t(y) * size_t(picture->pitch) + size_t(x0) * 4;
    uint8_t* to = target.pixel(x0, y);
    std::memcpy(to, from, rowBytes);
    for (size_t i = 3; i < rowBytes; i += 4) to[i] = 255;
  }
}

}  // namespace backend
