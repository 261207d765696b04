// The ads stand-in's views on screen, and the taps that reach them.
#include "backend/ads_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "backend/ads_overlay_layout.h"
#include "engine/camera/screen_metrics.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/event_system.h"
#include "sdk/sdks.h"

namespace backend {
namespace {

using engine::Color;
using engine::Rect;

sdk::SimulatedMobileAds* adsOf(engine::Application& app) {
  auto* sdks = app.findService<sdk::Sdks>();
  return sdks ? &sdks->standIns().simulatedAds() : nullptr;
}

// The banner's rectangle on the engine's screen (y down).
Rect placeBanner(const sdk::BannerInfo& b, float density, float W, float H) {
  // Sizes arrive in dp: 320 x 50 dp at density 3 covers 960 x 150 pixels.
  float w = float(b.size.widthDp()) * density, h = float(b.size.heightDp()) * density;
  // Without a named position the dp offsets count from the top-left corner, and the result is not
  // clamped to the screen.
  if (!b.position) return {float(b.xDp) * density, float(b.yDp) * density, w, h};
  float cx = (W - w) / 2;
  switch (*b.position) {
    case sdk::AdPosition::Top:
      return {cx, 0, w, h};
    case sdk::AdPosition::Bottom:
      return {cx, H - h, w, h};
    case sdk::AdPosition::TopLeft:
      return {0, 0, w, h};
    case sdk::AdPosition::TopRight:
      return {W - w, 0, w, h};
    case sdk::AdPosition::BottomLeft:
      return {0, H - h, w, h};
    case sdk::AdPosition::BottomRight:
      return {W - w, H - h, w, h};
    case sdk::AdPosition::Center:
      return {cx, (H - h) / 2, w, h};
  }
  return {cx, 0, w, h};
}

}  // namespace

// In fixed pixels, not scaled by density: on a 1080-wide screen it spans x 900 to 1040 and y 60 to
// 200.
Rect AdsOverlay::closeButtonRect(int screenWidth, int) {
  float size = 140;
  return {float(screenWidth) - size - 40, 60, size, size};
}

// Placed from the close button, so moving that moves this too: at width 1080 it spans x 350 to 870
// and y 75 to 185, centred on the same height.
Rect AdsOverlay::continueRect(int screenWidth, int screenHeight) {
  Rect close = closeButtonRect(screenWidth, screenHeight);
  float width = 520, height = 110;
  return {close.x - 30 - width, close.center().y - height / 2, width, height};
}

void AdsOverlay::draw(DrawList& list) {
  sdk::SimulatedMobileAds* ads = adsOf(app_);
  if (!ads) return;
  float W = float(list.width()), H = float(list.height());
  float density = ads->config().screenDensity > 0 ? ads->config().screenDensity : 1.f;
  for (const sdk::BannerInfo& b : ads->banners()) {
    if (!b.visible || !b.loaded) continue;
    // Each load of the view, refreshes included, brings a creative of its own.
    drawBannerAd(list, pictures_, placeBanner(b, density, W, H), b.objectId * 131 + uint64_t(b.loads),
                 b.size.kind() == sdk::AdSize::Kind::MediumRectangle);
  }

  std::optional<sdk::FullScreenInfo> shown = ads->onScreen();
  // The picture cache must be closed on this path as well, or a finished ad's pictures would stay
  // in memory.
  if (!shown) {
    countdownAd_ = 0;
    pictures_.endFrame();
    return;
  }
  FullScreenAdView view;
  view.format = shown->format;
  view.unitId = shown->unitId;
  view.seed = shown->objectId;
  view.close = closeButtonRect(int(W), int(H));
  view.proceed = continueRect(int(W), int(H));
  if (shown->format == sdk::AdFormat::Rewarded) {
    double now = app_.time().unscaledTime;
    // Until the ad has opened, the id stays 0 and the start time moves on every frame. The first
    // frame that sees it opened sets the start once more, and from then on it holds.
    if (countdownAd_ != shown->objectId || !shown->opened) {
      countdownAd_ = shown->opened ? shown->objectId : 0;
      openedAt_ = now;
    }
    double rewardAfter = ads->config().behaviourFor(sdk::AdFormat::Rewarded, shown->unitId).rewardAfter;
    double left = rewardAfter - (now - openedAt_);
    // Rounded up, so 3.8 seconds left reads "4 s" and the text never shows 0.
    view.rewardText = left > 0 ? "Reward in " + std::to_string(int(std::ceil(left))) + " s" : "Reward earned";
  }
  drawFullScreenAd(list, pictures_, view);
  pictures_.endFrame();
}

bool AdsOverlay::pointer(PointerPhase phase, engine::Vec2 at) {
  sdk::SimulatedMobileAds* ads = adsOf(app_);
  if (!ads) return false;
  engine::ScreenInfo screen = app_.service<engine::ScreenMetrics>().info();
  if (std::optional<sdk::FullScreenInfo> shown = ads->onScreen()) {
    Rect close = closeButtonRect(screen.width, screen.height);
    Rect proceed = continueRect(screen.width, screen.height);
    bool appOpen = shown->format == sdk::AdFormat::AppOpen;
    auto onClose = [&] { return close.contains(at) || (appOpen && proceed.contains(at)); };
    // Closing takes a press and a release both on a control; a press elsewhere clears the flag, so
    // sliding onto the button does nothing.
    if (phase == PointerPhase::Press) pressOnClose_ = onClose();
    if (phase == PointerPhase::Release && pressOnClose_ && onClose()) {
      pressOnClose_ = false;
      ads->closeCurrent();
    }
    return true;  // the ad covers the game
  }
  if (phase == PointerPhase::Release) {
    engine::Ref<engine::SceneObject> pressed = std::exchange(nativePress_, {});
    if (pressed && nativeObjectAt(*ads, at, float(screen.height)) == pressed) ads->clickObject(pressed);
    return true;
  }
  if (phase != PointerPhase::Press) return false;
  // A press on a banner belongs to the ad, not to the game under it.
  float density = ads->config().screenDensity > 0 ? ads->config().screenDensity : 1.f;
  for (const sdk::BannerInfo& b : ads->banners())
    if (b.visible && b.loaded &&
        placeBanner(b, density, float(screen.width), float(screen.height)).contains(at))
      return true;
  // So does a press on a native ad's registered object; its release there is the ad's click.
  nativePress_ = nativeObjectAt(*ads, at, float(screen.height));
  return bool(nativePress_);
}

engine::Ref<engine::SceneObject> AdsOverlay::nativeObjectAt(const sdk::SimulatedMobileAds& ads,
                                                            engine::Vec2 at, float screenHeight) {
  engine::EventSystem* events = engine::EventSystem::find();
  if (!events) return {};
  std::vector<engine::UiRaycastHit> hits;
  events->raycastAll({at.x, screenHeight - at.y}, hits);  // the engine counts y up
  if (hits.empty()) return {};
  // Only the front-most hit counts, so an unrelated element in front blocks the ad. Climbing the
  // parents lets a tap on a label inside a registered button resolve to the button.
  for (engine::SceneObject* object = hits.front().object; object; object = object->parent())
    if (ads.isClickable(object)) return object;
  return {};
}

}  // namespace backend
