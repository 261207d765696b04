// Scroll content moves shared by the framework's and the game's view helpers.
#include "framework/helpers/scroll_content.h"

#include "engine/core/handle.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace gunsim {

// Moves scroll content either at once or by a tween, and pulls the view's normalised positions
// back into 0..1 after the direct move or on each tween update.
void ClampScrollPositions(engine::ScrollRect& scroll) {
  scroll.setHorizontalNormalizedPosition(engine::clamp01(scroll.horizontalNormalizedPosition()));
  scroll.setVerticalNormalizedPosition(engine::clamp01(scroll.verticalNormalizedPosition()));
}

void MoveScrollContent(engine::RectTransform& contentPanel, engine::ScrollRect& scrollRect,
                       engine::Vec3 target, bool immediately, float duration) {
  if (contentPanel.object().activeInHierarchy() && !immediately) {
    engine::Transform& content = contentPanel.object().transform();
    // An earlier tween still running would keep writing the same local position and compete with
    // the new one.
    engine::tweens().kill(content);
    // The tween outlives this call, so its callback holds a Ref and tests it before each clamp.
    engine::tweenLocalPosition(content, target, duration)
        .onUpdate([scroll = engine::Ref<engine::ScrollRect>(&scrollRect)] {
          if (scroll) ClampScrollPositions(*scroll);
        });
  } else {
    // Inactive content also lands here, whatever immediately says; duration is then ignored.
    contentPanel.setLocalPosition(target);
    ClampScrollPositions(scrollRect);
  }
}

}  // namespace gunsim
