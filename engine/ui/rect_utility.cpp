// Screen points against UI rectangles.
#include "engine/ui/rect_utility.h"

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

// Turns screen points into rays, cuts those with a rectangle's plane, and takes the hit into the
// rectangle's own space for the containment test. The point queries build on one another, and a
// missed plane passes back through them as false. With a null camera, world x, y serve directly as
// screen pixels in both directions.
Ray RectTransformUtility::screenPointToRay(const Camera* camera, Vec2 screen) {
  if (camera) return camera->screenPointToRay(screen);
  // The ray runs along +z, so x and y are still the pixel coordinates wherever it meets the plane.
  return {{screen.x, screen.y, -1000}, {0, 0, 1}};
}

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* camera, Vec3& world) {
  Ray ray = screenPointToRay(camera, screen);
  const Transform& t = rect.transform();
  // The plane's normal turns with the element, so a tilted rectangle is also met on its own
  // surface.
  Vec3 normal = t.rotation().rotate({0, 0, -1});
  auto distance = intersectPlane(ray, t.position(), normal);
  if (!distance) return false;
  world = ray.pointAt(*distance);
  return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* camera, Vec2& local) {
  Vec3 world;
  if (!screenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  Vec3 l = rect.transform().inverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const Camera* camera) {
  Vec2 local;
  // The && matters: `local` is only set when the plane was hit.
  return screenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().contains(local);
}

Vec2 RectTransformUtility::worldToScreenPoint(const Camera* camera, Vec3 world) {
  if (!camera) return {world.x, world.y};
  Vec3 s = camera->worldToScreenPoint(world);
  return {s.x, s.y};
}

Vec2 RectTransformUtility::screenCenter(const RectTransform& rect) {
  auto corners = rect.worldCorners();
  // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre whatever the pivot or
  // rotation.
  return worldToScreenPoint(eventCameraFor(rect), (corners[0] + corners[2]) * 0.5f);
}

Camera* RectTransformUtility::eventCameraFor(const RectTransform& rect) {
  Canvas* c = rect.canvas();
  return c ? c->rootCanvas()->eventCamera() : nullptr;
}

}  // namespace engine
