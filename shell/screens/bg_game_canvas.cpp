// The background's cover-or-fit scale.
#include "shell/screens/bg_game_canvas.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/data/helper_manager.h"

namespace gunsim {

// Compares the width and height ratios and applies one of them to all axes, so proportions are
// kept. A 2400x1200 background on a 1920x1080 canvas gives 0.8 and 0.9: covering uses 0.9, fitting
// 0.8.
std::optional<float> BgGameCanvas::FitScale(float w, float h, float rw, float rh, bool useMaxSize) {
  // Written as a negation so that NaN sizes are rejected along with zero and negative ones.
  if (!(rw > 0) || !(rh > 0)) return std::nullopt;
  float a = w / rw;
  float b = h / rh;
  if (useMaxSize) return std::max(a, b);
  if (a < 1 || b < 1) return std::min(a, b);
  return std::nullopt;
}

void BgGameCanvas::onStart() {
  engine::Canvas* canvas = _canvas.get();
  engine::RectTransform* rect = engine::RectTransform::of(object());
  if (!canvas || !rect) return;
  engine::Vec2 size = HelperManager::GetSizeOfCanvas(*canvas);
  engine::Vec2 own = rect->size();
  if (std::optional<float> scale = FitScale(size.x, size.y, own.x, own.y, IsUseMaxSize))
    transform().setLocalScale({*scale, *scale, *scale});
}

}  // namespace gunsim
