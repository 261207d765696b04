// The ads stand-in on screen: a full-screen ad (interstitial, rewarded with its countdown to the
// reward, app-open with its way back to the app) as a covering creative with a close button, and
// banners and medium rectangles as creatives where the SDK placed them. Fixed positions are anchored to the
// engine's screen; positions given in dp are scaled by the SDK's screen density. A tap on a scene object a
// native ad registered as clickable is that ad's click, as the SDK's own view would take it.
#pragma once

#include <cstdint>
#include <optional>

#include "backend/ads_overlay_creative.h"
#include "backend/overlay.h"
#include "engine/core/application.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace sdk {
class SimulatedMobileAds;
}  // namespace sdk

namespace backend {

class AdsOverlay : public Overlay {
 public:
  explicit AdsOverlay(engine::Application& app) : app_(app) {}

  void draw(DrawList& list) override;
  bool pointer(PointerPhase phase, engine::Vec2 at) override;

  // Where the close button of a full-screen ad is (screen pixels, y down) on a screen of this size.
  static engine::Rect closeButtonRect(int screenWidth, int screenHeight);
  // Where an app-open ad's "Continue to app" control is, which closes it too.
  static engine::Rect continueRect(int screenWidth, int screenHeight);

 private:
  // The registered object of a native ad under a point (y down), the front-most hit or above it.
  static engine::Ref<engine::SceneObject> nativeObjectAt(const sdk::SimulatedMobileAds& ads, engine::Vec2 at,
                                                         float screenHeight);

  engine::Application& app_;
  CreativePictures pictures_;
  uint64_t countdownAd_ = 0;  // the ad whose opening the countdown counts from
  double openedAt_ = 0;       // unscaled seconds
  bool pressOnClose_ = false;
  // The object a native ad registered that the finger went down on, if any.
  engine::Ref<engine::SceneObject> nativePress_;
};

}  // namespace backend
