// The canvas helpers of HelperManager, on the engine's camera and UI toolkit.
#include "engine/camera/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/scroll_rect.h"
#include "framework/helpers/scroll_content.h"
#include "game/data/helper_manager.h"

namespace gunsim {

// Measures a canvas, maps world points onto it and scrolls a child into view; the calls keep no
// state and work on the objects passed in. A world point goes through the main camera twice, first
// to the screen and then from the screen onto the canvas rectangle. Scrolling only works out the
// target here and leaves the move to MoveScrollContent.
engine::Vec2 HelperManager::GetSizeOfCanvas(const engine::Canvas& canvas) {
  const engine::Rect rect = canvas.rectTransform().rect();
  return {rect.width, rect.height};
}

engine::Vec2 HelperManager::ConvertWorldToCanvasPoint(const engine::Canvas& canvas,
                                                      engine::Vec3 worldPosition) {
  engine::Camera* main = engine::Camera::main();
  if (!main) return {};
  const engine::Vec2 screen = engine::RectTransformUtility::worldToScreenPoint(main, worldPosition);
  engine::Vec2 local;
  if (!engine::RectTransformUtility::screenPointToLocalPointInRectangle(canvas.rectTransform(), screen, main,
                                                                        local))
    return {};
  return local;
}

void HelperManager::BringChildIntoView(engine::RectTransform& child, engine::RectTransform& contentPanel,
                                       engine::RectTransform& viewport, engine::ScrollRect& scrollRect,
                                       bool horizontalView, bool immediately, float duration) {
  // Pending layout is applied first; otherwise the positions read below could be out of date.
  if (auto* canvases = engine::CanvasManager::find()) canvases->forceUpdateCanvases();
  const engine::Vec3 v = viewport.localPosition();
  const engine::Vec3 c = child.localPosition();
  const engine::Vec3 current = contentPanel.localPosition();
  // With the viewport at x = 0 and the child at x = 300, a horizontal view sends the content to x
  // = -300 and leaves its y alone.
  const engine::Vec3 target =
      horizontalView ? engine::Vec3{-(v.x + c.x), current.y, 0} : engine::Vec3{current.x, -(v.y + c.y), 0};
  MoveScrollContent(contentPanel, scrollRect, target, immediately, duration);
}

}  // namespace gunsim
