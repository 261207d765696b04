// A camera as a component: orthographic or perspective projection of the world onto its pixel rectangle
// of the screen (or of a target texture), and conversions between screen, viewport and world points.
//
// Screen points are pixels with the origin at the bottom-left corner and y up; viewport points run
// 0..1 across the camera's rectangle; the z of a screen or viewport point is the distance in front of
// the camera along its forward axis (+z of its transform). The camera ignores its object's scale.
#pragma once

#include <vector>

#include "engine/camera/ray.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/texture.h"

namespace engine {

inline constexpr const char* kMainCameraTag = "MainCamera";

class Camera : public Component {
 public:
  // The first active, enabled camera tagged "MainCamera", in creation order; null when there is none.
  static Camera* main();
  // Every active, enabled camera, in creation order.
  static std::vector<Camera*> allCameras();

  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units (orthographic).
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size) { orthographicSize_ = size; }
  // Vertical field of view in degrees (perspective), kept within 1..179.
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float distance) { far_ = distance; }
  // Cameras draw in increasing depth.
  float depth() const { return depth_; }
  void setDepth(float depth) { depth_ = depth; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color color) { background_ = color; }

  // The part of the screen (or target) drawn to, as fractions 0..1.
  Rect rect() const { return rect_; }
  void setRect(Rect viewport) { rect_ = viewport; }
  // Draws into a texture instead of the screen when set (render() fills it on demand). The texture
  // is not owned: once it is gone the camera draws on the screen again.
  Texture* targetTexture() const { return target_.get(); }
  void setTargetTexture(Texture* texture) { target_ = texture; }
  // Draws the camera once, now, into its target texture, through the application's camera renderer
  // (CameraRenderService: the backend's, or the headless fallback that clears the camera's rectangle
  // to the background colour). Without a target texture nothing is drawn and it returns false: a
  // camera on the screen is drawn with the frame.
  bool render();

  // The camera's rectangle in pixels of its screen or target.
  Rect pixelRect() const;
  // The camera's rectangle on a screen or texture of this pixel size.
  Rect pixelRectOn(int width, int height) const;
  int pixelWidth() const { return int(pixelRect().width + 0.5f); }
  int pixelHeight() const { return int(pixelRect().height + 0.5f); }
  // Width over height of the pixel rectangle.
  float aspect() const;

  Vec3 worldToViewportPoint(Vec3 world) const;
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 screenToViewportPoint(Vec3 screen) const;
  Vec3 viewportToScreenPoint(Vec3 viewport) const;
  // The ray from the near plane through a screen or viewport point (z ignored).
  Ray screenPointToRay(Vec2 screen) const;
  Ray viewportPointToRay(Vec2 viewport) const;

 private:
  Vec3 toCameraSpace(Vec3 world) const;
  Vec3 fromCameraSpace(Vec3 local) const;
  Vec2 halfExtentAt(float depth) const;  // half width and height of the view at a distance

  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  float depth_ = 0;
  Color background_{0.19f, 0.30f, 0.47f, 1};
  Rect rect_{0, 0, 1, 1};
  Ref<Texture> target_;
};

}  // namespace engine
