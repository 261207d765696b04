// Canvases: placement over the screen or a camera's view, and sorting.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/screen_metrics.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Shared by all canvases and starting at 1, so a serial of 0 marks a canvas that has not been
// enabled yet.
uint64_t nextEnableSerial = 1;
}

void Canvas::setRenderMode(RenderMode mode) {
  renderMode_ = mode;
  CanvasManager::markGeometryDirty();
}

void Canvas::setWorldCamera(Camera* camera) {
  camera_ = camera;
  CanvasManager::markGeometryDirty();
}

void Canvas::setPlaneDistance(float distance) {
  planeDistance_ = distance;
  CanvasManager::markGeometryDirty();
}

void Canvas::setSortingOrder(int order) {
  sortingOrder_ = order;
  // Giving a nested canvas an order makes it sort on its own. A root already does, so its flag
  // stays as it was.
  if (!isRootCanvas()) overrideSorting_ = true;
  CanvasManager::markGeometryDirty();
}

void Canvas::setOverrideSorting(bool value) {
  overrideSorting_ = value;
  CanvasManager::markGeometryDirty();
}

bool Canvas::isRootCanvas() const {
  // The search starts at the parent, so another canvas on the same object does not count. Disabled
  // canvases above are skipped, so toggling an ancestor can change the answer.
  for (const SceneObject* o = object().parent(); o; o = o->parent())
    for (Canvas* c : o->getComponents<Canvas>())
      if (c->isActiveAndEnabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // Each enabled canvas found overwrites the last one, so the outermost wins, not the nearest.
  for (const SceneObject* o = object().parent(); o; o = o->parent())
    for (Canvas* c : o->getComponents<Canvas>())
      if (c->isActiveAndEnabled()) root = c;
  return root;
}

Camera* Canvas::eventCamera() const {
  if (renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
  Camera* c = camera_.get();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

RectTransform& Canvas::rectTransform() const { return *RectTransform::ensure(object()); }

Rect Canvas::pixelRect() const {
  if (!isRootCanvas()) {
    Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root != this) return root->pixelRect();
  }
  if (Camera* c = eventCamera()) return c->pixelRect();
  ScreenInfo s = object().world().app().service<ScreenMetrics>().info();
  return {0, 0, float(s.width), float(s.height)};
}

Vec2 Canvas::size() const { return rectTransform().size(); }

Rect Canvas::safeArea() const {
  Rect px = pixelRect();
  Rect safe = object().world().app().service<ScreenMetrics>().safeArea();
  // With a scale of 2, a safe area that starts 40 pixels right of the canvas's left edge starts at
  // 20 units.
  float s = scaleFactor_ > 0 ? scaleFactor_ : 1;
  return {(safe.x - px.x) / s, (safe.y - px.y) / s, safe.width / s, safe.height / s};
}

void Canvas::place() {
  // A nested canvas just copies the scale, so its root has to be placed before it.
  if (!isRootCanvas()) {
    scaleFactor_ = rootCanvas()->scaleFactor();
    return;
  }
  Rect px = pixelRect();
  CanvasScaler* scaler = getComponent<CanvasScaler>();
  scaleFactor_ =
      scaler && scaler->isActiveAndEnabled() ? scaler->computeScaleFactor({px.width, px.height}) : 1.f;

  RectTransform& rt = rectTransform();
  // Both anchors sit on one point so that the size delta alone gives the size: 1920 pixels at
  // scale 2 make 960 units.
  Vec2 half{0.5f, 0.5f};
  if (!(rt.anchorMin() == half) || !(rt.anchorMax() == half)) rt.setAnchors(half, half);
  if (!(rt.pivot() == half)) rt.setPivot(half);
  rt.setSizeDelta({px.width / scaleFactor_, px.height / scaleFactor_});

  Vec3 position{px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0};
  Quat rotation;
  float unitScale = scaleFactor_;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  if (Camera* cam = eventCamera()) {
    float d =
        std::clamp(planeDistance_, cam->nearClipPlane(), std::max(cam->nearClipPlane(), cam->farClipPlane()));
    position = cam->screenToWorldPoint({px.x + px.width * 0.5f, px.y + px.height * 0.5f, d});
    rotation = cam->transform().rotation();
    // World height the camera sees at distance d. With d = 100 and a 60 degree field of view it is
    // about 115.5; over 1080 pixels at scale factor 2, one canvas unit is about 0.214 world units.
    float viewHeight = cam->orthographic() ? 2 * cam->orthographicSize()
                                           : 2 * d * std::tan(cam->fieldOfView() * 0.5f * kDegToRad);
    unitScale = px.height > 0 ? viewHeight / px.height * scaleFactor_ : 1.f;
  }
  Transform& t = transform();
  // Dividing by the parent's scale cancels it, so the canvas ends up at unitScale in the world. An
  // axis where the parent's scale is 0 is left undivided.
  Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one();
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  Vec3 local{div(unitScale, parentScale.x), div(unitScale, parentScale.y), div(unitScale, parentScale.z)};
  if (!(t.localScale() == local)) t.setLocalScale(local);
  if (!(t.rotation() == rotation)) t.setRotation(rotation);
  if (!(t.position() == position)) t.setPosition(position);
  rt.refresh();
}

void Canvas::onCreate() { RectTransform::ensure(object()); }

void Canvas::onEnable() {
  // Enabling again takes a new, higher serial, which moves the canvas in front of others with an
  // equal order.
  enableSerial_ = nextEnableSerial++;
  Application& app = object().world().app();
  app.service<EventSystem>();  // makes sure pointer events reach this canvas
  RectTransform::ensure(object())->attachCanvas(this);
  app.service<CanvasManager>().registerCanvas(this);
  // Placed at once, so size and scale factor can be read before the manager's next update.
  place();
}

void Canvas::onDisable() {
  // Either lookup may come back null, and then there is nothing to undo.
  if (RectTransform* r = RectTransform::of(object())) r->detachCanvas(this);
  if (auto* m = object().world().app().findService<CanvasManager>()) m->unregisterCanvas(this);
}

}  // namespace engine
