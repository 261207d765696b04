// The ads stand-in on screen: a full-screen ad (interstitial, rewarded with its countdown to the
// reward, app-open) as a covering screen with a close button, and banners and medium rectangles as
// framed rectangles where the SDK placed them. Fixed positions are anchored to the engine's screen;
// positions given in dp are scaled by the SDK's screen density.
#pragma once

#include <cstdint>
#include <optional>

#include "backend/overlay.h"
#include "engine/core/application.h"

namespace backend {

class AdsOverlay : public Overlay {
 public:
  explicit AdsOverlay(engine::Application& app) : app_(app) {}

  void draw(DrawList& list) override;
  bool pointer(PointerPhase phase, engine::Vec2 at) override;

  // Where the close button of a full-screen ad is (screen pixels, y down) on a screen of this size.
  static engine::Rect closeButtonRect(int screenWidth, int screenHeight);

 private:
  engine::Application& app_;
  uint64_t countdownAd_ = 0;  // the ad whose opening the countdown counts from
  double openedAt_ = 0;       // unscaled seconds
  bool pressOnClose_ = false;
};

}  // namespace backend
