// Camera drawing on demand: the installed renderer or the background-colour fallback.
#include "engine/camera/camera_render_service.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"

namespace engine {

CameraRenderService& CameraRenderService::current() { return app().service<CameraRenderService>(); }

void CameraRenderService::render(const Camera& camera, Texture& target) {
  ++renders_;
  if (renderer_)
    renderer_->render(camera, target);
  else
    clearToBackground(camera, target);
}

void clearToBackground(const Camera& camera, Texture& target) {
  const int w = target.width(), h = target.height();
  Rect r = camera.pixelRectOn(w, h);
  // The rectangle counts from the bottom row; texture rows count from the top.
  int x0 = std::clamp(int(std::lround(r.x)), 0, w), x1 = std::clamp(int(std::lround(r.xMax())), 0, w);
  int top = std::clamp(h - int(std::lround(r.yMax())), 0, h);
  int bottom = std::clamp(h - int(std::lround(r.y)), 0, h);
  if (x0 >= x1 || top >= bottom) return;
  // One pixel written the texture's way, then copied along the rows.
  target.setPixel(x0, top, camera.backgroundColor());
  uint8_t rgba[4];
  std::copy_n(target.pixel(x0, top), 4, rgba);
  for (int y = top; y < bottom; ++y)
    for (uint8_t *p = target.pixel(x0, y), *end = p + size_t(x1 - x0) * 4; p != end; p += 4)
      std::copy_n(rgba, 4, p);
}

}  // namespace engine
