// Camera projections and point conversions.
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_render_service.h"
#include "engine/camera/screen_metrics.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

// Converts points in stages, from world to camera space to viewport to pixels, and back in
// reverse. Both directions share halfExtentAt for the size of the view at a depth and pixelRect
// for the aspect and pixel scale. Results are computed on each call from the transform, the fields
// and the current target or screen size, so nothing has to be refreshed after a change.
Camera* Camera::main() {
  Application* a = Application::current();
  if (!a) return nullptr;
  for (Camera* c : a->world().findObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && c->object().tag() == kMainCameraTag) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  Application* a = Application::current();
  if (!a) return out;
  for (Camera* c : a->world().findObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

void Camera::setFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1.f, 179.f); }

bool Camera::render() {
  Texture* target = target_.get();
  if (!target) return false;
  object().world().app().service<CameraRenderService>().render(*this, *target);
  return true;
}

Rect Camera::pixelRect() const {
  if (Texture* t = target_.get()) return pixelRectOn(t->width(), t->height());
  ScreenInfo s = object().world().app().service<ScreenMetrics>().info();
  return pixelRectOn(s.width, s.height);
}

Rect Camera::pixelRectOn(int width, int height) const {
  const float w = float(width), h = float(height);
  float x0 = std::clamp(rect_.x, 0.f, 1.f), y0 = std::clamp(rect_.y, 0.f, 1.f);
  // The far edges are clamped no lower than the near ones, so the size can't go negative. On 1000
  // pixels, x 0.75 with width 0.5 is cut to 750 and 250.
  float x1 = std::clamp(rect_.xMax(), x0, 1.f), y1 = std::clamp(rect_.yMax(), y0, 1.f);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.f;
}

Vec3 Camera::toCameraSpace(Vec3 world) const {
  const Transform& t = transform();
  return t.rotation().inverse().rotate(world - t.position());
}

Vec3 Camera::fromCameraSpace(Vec3 local) const {
  const Transform& t = transform();
  return t.position() + t.rotation().rotate(local);
}

Vec2 Camera::halfExtentAt(float depth) const {
  // A perspective view grows with depth: 60 degrees at depth 10 gives 10 * tan(30°), about 5.77.
  // An orthographic one ignores depth.
  float halfHeight = orthographic_ ? orthographicSize_ : depth * std::tan(fieldOfView_ * 0.5f * kDegToRad);
  return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
  Vec3 local = toCameraSpace(world);
  float depth = local.z;
  // A point level with the camera would divide by zero, so the divisor is nudged off 0 while the
  // returned z stays exact. Behind the camera the extent is negative and x and y come out
  // mirrored, so check z before using them.
  if (!orthographic_ && std::fabs(depth) < 1e-6f) depth = depth < 0 ? -1e-6f : 1e-6f;
  Vec2 half = halfExtentAt(depth);
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
  return {(local.x / half.x + 1) * 0.5f, (local.y / half.y + 1) * 0.5f, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
  // In perspective a z of 0 has no extent, and every viewport point lands on the camera's
  // position; pass the wanted distance as z.
  Vec2 half = halfExtentAt(viewport.z);
  return fromCameraSpace({(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z});
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(Vec2 v) const {
  Vec3 nearPoint = viewportToWorldPoint({v.x, v.y, near_});
  if (orthographic_) return {nearPoint, transform().forward().normalized()};
  // Two points on one line of sight, a unit of depth apart, give the perspective direction.
  Vec3 farPoint = viewportToWorldPoint({v.x, v.y, near_ + 1});
  return {nearPoint, (farPoint - nearPoint).normalized()};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  Vec3 v = screenToViewportPoint(Vec3(screen));
  return viewportPointToRay({v.x, v.y});
}

}  // namespace engine
