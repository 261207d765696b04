// A canvas: the root of a UI tree, laid over the screen (or over a camera's view), with an integer
// sorting order that decides both which canvas is drawn in front and which one a pointer hits first.
//
// A root canvas drives its own rectangle: it covers the screen (or the camera's pixel rectangle) at
// the scale of its CanvasScaler, so its size in canvas units is the pixel size over the scale factor.
// Overlay canvases sit in world space with one unit per screen pixel (x, y are screen pixels); camera
// canvases stand `planeDistance` in front of their camera, facing it and filling its view. A canvas
// with render mode ScreenSpaceCamera and no live camera behaves as an overlay.
//
// Order: overlay canvases are in front of camera canvases; camera canvases follow their camera's
// depth; then the higher sorting order is in front; equal orders keep the order the canvases were
// enabled in (the later one in front). A canvas inside another one belongs to it and draws in
// hierarchy order, unless it overrides sorting (setting a nested canvas's order turns that on).
#pragma once

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode mode);
  Camera* worldCamera() const { return camera_.get(); }
  void setWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float distance);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order);
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool value);

  // True when no canvas is above this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // A canvas that sorts on its own: a root canvas, or a nested one overriding sorting.
  bool sortsAlone() const { return isRootCanvas() || overrideSorting_; }

  // The camera events and geometry of this canvas go through; null for an overlay.
  Camera* eventCamera() const;
  // Pixels per canvas unit (from the CanvasScaler on this object, 1 without one).
  float scaleFactor() const { return scaleFactor_; }
  // The screen pixel rectangle the canvas covers.
  Rect pixelRect() const;
  // The canvas's own rectangle size in canvas units.
  Vec2 size() const;
  // The screen's safe area in this canvas's units, measured from its lower-left corner.
  Rect safeArea() const;
  RectTransform& rectTransform() const;

  // Registration order, the tie-break between equal sorting orders.
  uint64_t enableSerial() const { return enableSerial_; }

  // Places and sizes a root canvas over the screen; the UI does this every frame.
  void place();

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  uint64_t enableSerial_ = 0;
};

}  // namespace engine
