// Banner placement from the SDK's scale and safe width and the screen's proportions.
#include "ads/native/ad_helper.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/device/screen_service.h"
#include "sdk/sdks.h"

namespace gunsim {

float AdHelper::ScreenRatio() {
  const engine::ScreenService& screen = engine::ScreenService::current();
  const float width = static_cast<float>(screen.width());
  const float height = static_cast<float>(screen.height());
  const float shorter = std::min(width, height);
  return shorter > 0 ? std::max(width, height) / shorter : 0.f;
}

void AdHelper::SetBannerPos(const std::shared_ptr<sdk::BannerView>& banner, RectanglePosition showPos,
                            Vector2Int offset) {
  if (!banner) return;
  const sdk::MobileAds& ads = engine::app().service<sdk::Sdks>().ads();
  float scale = ads.deviceScale();
  if (scale <= 0) scale = kFallbackScale;
  int safeWidth = ads.deviceSafeWidthDp();
  if (safeWidth <= 0) safeWidth = kFallbackSafeWidthDp;
  const engine::ScreenService& screen = engine::ScreenService::current();
  const float W = static_cast<float>(safeWidth);
  const float ratio = ScreenRatio();
  float H = 0;
  if (ratio > 0) H = screen.width() > screen.height() ? W / ratio : W * ratio;
  const int bannerWidth = static_cast<int>(banner->widthInPixels() / scale);
  const int bannerHeight = static_cast<int>(banner->heightInPixels() / scale);
  const int dx = static_cast<int>(W - static_cast<float>(bannerWidth));
  const int dy = static_cast<int>(H - static_cast<float>(bannerHeight));
  const int cx = static_cast<int>(dx * 0.5);
  const int cy = static_cast<int>(dy * 0.5);
  switch (showPos) {
    case RectanglePosition::None:
      return;
    case RectanglePosition::Center:
      return banner->setPosition(sdk::AdPosition::Center);
    case RectanglePosition::Left:
      return banner->setPosition(offset.x, cy - offset.y);
    case RectanglePosition::Right:
      return banner->setPosition(dx + offset.x, cy - offset.y);
    case RectanglePosition::Top:
      return banner->setPosition(cx + offset.x, offset.y);
    case RectanglePosition::Bottom:
      return banner->setPosition(cx + offset.x, dy - offset.y);
    case RectanglePosition::TopLeft:
      return banner->setPosition(sdk::AdPosition::TopLeft);
    case RectanglePosition::TopRight:
      return banner->setPosition(sdk::AdPosition::TopRight);
    case RectanglePosition::BottomLeft:
      return banner->setPosition(sdk::AdPosition::BottomLeft);
    case RectanglePosition::BottomRight:
      return banner->setPosition(sdk::AdPosition::BottomRight);
  }
}

}  // namespace gunsim
