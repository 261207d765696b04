// Screen points against UI rectangles: where a screen point meets a rectangle's plane, in world
// space or in the rectangle's own space. `camera` is the canvas's camera; null means an overlay
// canvas, whose world x, y are screen pixels.
#pragma once

#include "engine/camera/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class RectTransformUtility {
 public:
  // The ray through a screen point: the camera's, or straight into the screen for an overlay.
  static Ray screenPointToRay(const Camera* camera, Vec2 screen);
  // False (and `world` untouched) when the ray misses the rectangle's plane.
  static bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                 Vec3& world);
  static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                 Vec2& local);
  static bool rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);
  static Vec2 worldToScreenPoint(const Camera* camera, Vec3 world);
  // Where the rectangle's centre is on the screen (what a tap on it aims at).
  static Vec2 screenCenter(const RectTransform& rect);
  // The camera of the canvas the rectangle is on (null for an overlay or no canvas).
  static Camera* eventCameraFor(const RectTransform& rect);
};

}  // namespace engine
