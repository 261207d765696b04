// The camera and interface helpers of Helpers, on the engine's camera and UI toolkit.
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/scroll_rect.h"
#include "framework/helpers/helpers.h"
#include "framework/helpers/scroll_content.h"

namespace gunsim {
namespace {

// Finds and caches the main camera, tests whether the pointer is over the interface, converts
// world points for canvases and scrolls a child into view. The functions share one UiState,
// reached through state(). Both conversions choose their view with cameraOrMain and return a
// default vector when there is none, which a caller cannot tell from a real result of that value.
// The scroll helper only computes a target and leaves the move to MoveScrollContent.
struct UiState {
  engine::Ref<engine::Camera> camera;
  engine::Vec2 pointerPosition;                      // where the last isOverUI call looked
  std::vector<engine::UiRaycastHit> raycastResults;  // what it found there
  bool noCameraLogged = false;
};

UiState& state() {
  static UiState ui;
  // Being static, this registers the reset once, on first use of the state. A reset drops the
  // cached camera and lets the warning appear again.
  static const bool resetRegistered = engine::registerStaticReset([] { ui = UiState{}; });
  (void)resetRegistered;
  return ui;
}

// The given camera, else the main one; null (with one warning per run) when neither exists.
engine::Camera* cameraOrMain(engine::Camera* camera, const char* operation) {
  if (camera) return camera;
  if (engine::Camera* main = Helpers::Camera()) return main;
  // One flag serves every caller, so the log names only the operation that failed first.
  if (!state().noCameraLogged) {
    state().noCameraLogged = true;
    engine::logWarning(std::string("[Helpers] ") + operation +
                       ": no camera was given and the scene has no main camera");
  }
  return nullptr;
}

}  // namespace

engine::Camera* Helpers::Camera() {
  UiState& ui = state();
  // Looked up again on each call while the reference is empty; once filled, a change of main
  // camera goes unnoticed until it empties or the state is reset.
  if (!ui.camera) ui.camera = engine::Camera::main();
  return ui.camera.get();
}

bool Helpers::isOverUI() {
  engine::EventSystem* events = engine::EventSystem::find();
  if (!events) return false;
  UiState& ui = state();
  ui.pointerPosition = engine::app().service<engine::Input>().pointerPosition();
  ui.raycastResults.clear();
  events->raycastAll(ui.pointerPosition, ui.raycastResults);
  return !ui.raycastResults.empty();
}

engine::Vec3 Helpers::GetWoldPositionOfCanvasElement(const engine::RectTransform& elment,
                                                     engine::Camera* uiCamera) {
  engine::Camera* camera = cameraOrMain(uiCamera, "GetWoldPositionOfCanvasElement");
  if (!camera) return {};
  // The position goes to screen space and back onto the plane of the element's own rectangle, so
  // both steps must use the same camera.
  const engine::Vec2 screen =
      engine::RectTransformUtility::worldToScreenPoint(camera, elment.object().transform().position());
  engine::Vec3 world;
  if (!engine::RectTransformUtility::screenPointToWorldPointInRectangle(elment, screen, camera, world))
    return {};
  return world;
}

engine::Vec2 Helpers::WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 world_position,
                                    engine::Camera* camera) {
  engine::Camera* view = cameraOrMain(camera, "WorldToCanvas");
  if (!view) return {};
  const engine::Vec3 viewport = view->worldToViewportPoint(world_position);
  const engine::Vec2 size = canvas.rectTransform().size();
  // Moves the origin from the viewport's corner to the canvas centre: at width 800, viewport x
  // 0.75 gives 600 - 400 = 200, and 0.5 gives 0.
  return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

void Helpers::BringChildIntoView(engine::RectTransform& child, engine::RectTransform& contentPanel,
                                 engine::RectTransform& viewport, engine::ScrollRect& scrollRect,
                                 bool _immediately, float duration) {
  // Must run before the positions below are read, or pending layout changes would be missing from
  // the target.
  if (auto* canvases = engine::CanvasManager::find()) canvases->forceUpdateCanvases();
  const engine::Vec3 v = viewport.localPosition();
  const engine::Vec3 c = child.localPosition();
  // A viewport at (0, -10) and a child at (50, -300) give the target (-50, 310, 0).
  const engine::Vec3 target{-(v.x + c.x), -(v.y + c.y), 0};
  MoveScrollContent(contentPanel, scrollRect, target, _immediately, duration);
}

}  // namespace gunsim
