// AdHelper: where banner views go on screen. It turns a RectanglePosition and an offset into the ad
// SDK's fixed positions or an (x, y) in density-independent units from the screen's top-left corner.
#pragma once

#include <memory>

#include "ads/manager/rectangle_position.h"
#include "ads/manager/vector2_int.h"
#include "sdk/ads/banner_view.h"

namespace gunsim {

class AdHelper {
 public:
  AdHelper() = delete;

  // What the ad SDK reports when it cannot tell: the scale factor and the safe width in dp.
  static constexpr float kFallbackScale = 2.8125f;
  static constexpr int kFallbackSafeWidthDp = 384;

  // The screen's longer side over its shorter side, in pixels (0 for a screen without pixels).
  static float ScreenRatio();
  // Places the banner at showPos, moved by offset (dp; a positive y moves it up for Left, Right and
  // Bottom and down for Top). The corner places and Center use the SDK's fixed positions and ignore
  // the offset; None leaves the banner where it is. No banner: nothing.
  static void SetBannerPos(const std::shared_ptr<sdk::BannerView>& banner, RectanglePosition showPos,
                           Vector2Int offset);
};

}  // namespace gunsim
