// Moving a scroll view's content to a local position, at once or by a tween, keeping the view's
// normalised positions inside 0..1 (the two "bring a child into view" helpers share it).
#pragma once

#include "engine/core/math.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace gunsim {

// Clamps both normalised positions of the view into 0..1.
void ClampScrollPositions(engine::ScrollRect& scrollRect);

// After a forced layout update of all canvases the caller computed target from: when the content is
// active and `immediately` is false, stops the content's tweens and tweens its local position to target
// over duration seconds, clamping at every step; otherwise sets it at once and clamps once.
void MoveScrollContent(engine::RectTransform& contentPanel, engine::ScrollRect& scrollRect,
                       engine::Vec3 target, bool immediately, float duration);

}  // namespace gunsim
