// Drawing the ads stand-in's views, and its close button.
#include "backend/ads_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/screen_metrics.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/event_system.h"
#include "sdk/sdks.h"

namespace backend {
namespace {

using engine::Color;
using engine::Rect;

TextStyle plain(float size, HorizontalAlign h = HorizontalAlign::Center,
                VerticalAlign v = VerticalAlign::Middle) {
  TextStyle s;
  s.fontSize = size;
  s.richText = false;  // ad texts are shown as written
  s.horizontal = h;
  s.vertical = v;
  return s;
}

void frame(DrawList& list, Rect r, float width, Color color) {
  list.fillRect(quadFromRect({r.x, r.y, r.width, width}), color);
  list.fillRect(quadFromRect({r.x, r.yMax() - width, r.width, width}), color);
  list.fillRect(quadFromRect({r.x, r.y, width, r.height}), color);
  list.fillRect(quadFromRect({r.xMax() - width, r.y, width, r.height}), color);
}

std::string formatTitle(sdk::AdFormat format) {
  switch (format) {
    case sdk::AdFormat::Interstitial:
      return "Interstitial ad";
    case sdk::AdFormat::Rewarded:
      return "Rewarded ad";
    case sdk::AdFormat::AppOpen:
      return "App-open ad";
    default:
      return "Ad";
  }
}

sdk::SimulatedMobileAds* adsOf(engine::Application& app) {
  auto* sdks = app.findService<sdk::Sdks>();
  return sdks ? &sdks->standIns().simulatedAds() : nullptr;
}

// The banner's rectangle on the engine's screen (y down).
Rect placeBanner(const sdk::BannerInfo& b, float density, float W, float H) {
  float w = float(b.size.widthDp()) * density, h = float(b.size.heightDp()) * density;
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

Rect AdsOverlay::closeButtonRect(int screenWidth, int) {
  float size = 140;
  return {float(screenWidth) - size - 40, 60, size, size};
}

void AdsOverlay::draw(DrawList& list) {
  sdk::SimulatedMobileAds* ads = adsOf(app_);
  if (!ads) return;
  float W = float(list.width()), H = float(list.height());
  float density = ads->config().screenDensity > 0 ? ads->config().screenDensity : 1.f;
  for (const sdk::BannerInfo& b : ads->banners()) {
    if (!b.visible || !b.loaded) continue;
    Rect r = placeBanner(b, density, W, H);
    bool mrec = b.size.kind() == sdk::AdSize::Kind::MediumRectangle;
    list.fillRect(quadFromRect(r), mrec ? Color::rgba8(236, 239, 244) : Color::rgba8(245, 245, 245));
    frame(list, r, 4, Color::rgba8(60, 64, 72));
    float badge = std::min(r.height * 0.45f, 48.f);
    list.fillRect(quadFromRect({r.x + 4, r.y + 4, badge * 1.4f, badge}), Color::rgba8(250, 200, 40));
    list.drawText(quadFromRect({r.x + 4, r.y + 4, badge * 1.4f, badge}), "Ad", plain(badge * 0.6f),
                  Color::rgba8(30, 30, 30));
    float textSize = std::clamp(r.height * 0.28f, 14.f, 40.f);
    list.drawText(quadFromRect({r.x, r.y, r.width, r.height * (mrec ? 0.6f : 0.62f)}), b.size.text(),
                  plain(textSize), Color::rgba8(40, 44, 52));
    list.drawText(quadFromRect({r.x, r.y + r.height * 0.55f, r.width, r.height * 0.4f}), b.unitId,
                  plain(textSize * 0.7f), Color::rgba8(90, 96, 108));
  }

  std::optional<sdk::FullScreenInfo> shown = ads->onScreen();
  if (!shown) {
    countdownAd_ = 0;
    return;
  }
  list.fillRect(quadFromRect({0, 0, W, H}), Color::rgba8(16, 20, 28));
  list.fillRect(quadFromRect({W * 0.1f, H * 0.3f, W * 0.8f, H * 0.3f}), Color::rgba8(48, 110, 200));
  list.drawText(quadFromRect({0, H * 0.18f, W, H * 0.1f}), formatTitle(shown->format), plain(84),
                Color::white());
  list.drawText(quadFromRect({W * 0.1f, H * 0.3f, W * 0.8f, H * 0.3f}), "Stand-in ad", plain(64),
                Color::white());
  list.drawText(quadFromRect({0, H * 0.62f, W, H * 0.05f}), shown->unitId, plain(36),
                Color::rgba8(170, 180, 200));
  if (shown->format == sdk::AdFormat::Rewarded) {
    double now = app_.time().unscaledTime;
    if (countdownAd_ != shown->objectId || !shown->opened) {
      countdownAd_ = shown->opened ? shown->objectId : 0;
      openedAt_ = now;
    }
    double rewardAfter = ads->config().behaviourFor(sdk::AdFormat::Rewarded, shown->unitId).rewardAfter;
    double left = rewardAfter - (now - openedAt_);
    std::string text =
        left > 0 ? "Reward in " + std::to_string(int(std::ceil(left))) + " s" : "Reward earned";
    list.drawText(quadFromRect({0, H * 0.7f, W, H * 0.08f}), text, plain(60), Color::rgba8(250, 200, 40));
  }
  Rect close = closeButtonRect(int(W), int(H));
  list.fillRect(quadFromRect(close), Color::rgba8(240, 240, 240));
  list.drawText(quadFromRect(close), "X", plain(80), Color::rgba8(20, 20, 20));
}

bool AdsOverlay::pointer(PointerPhase phase, engine::Vec2 at) {
  sdk::SimulatedMobileAds* ads = adsOf(app_);
  if (!ads) return false;
  engine::ScreenInfo screen = app_.service<engine::ScreenMetrics>().info();
  if (ads->onScreen()) {
    Rect close = closeButtonRect(screen.width, screen.height);
    if (phase == PointerPhase::Press) pressOnClose_ = close.contains(at);
    if (phase == PointerPhase::Release && pressOnClose_ && close.contains(at)) {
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
  for (engine::SceneObject* object = hits.front().object; object; object = object->parent())
    if (ads.isClickable(object)) return object;
  return {};
}

}  // namespace backend
