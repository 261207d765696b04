// How the ads stand-in's ads are laid out: a full-screen ad (portrait or landscape), a banner strip and
// a medium rectangle, each a finished creative: a generated picture, the product's name and headline,
// a call-to-action button and an "Ad" badge.
#pragma once

#include <cstdint>
#include <string>

#include "backend/ads_overlay_creative.h"
#include "backend/draw_list.h"
#include "sdk/ads/ad_types.h"

namespace backend {

struct FullScreenAdView {
  sdk::AdFormat format = sdk::AdFormat::Interstitial;
  std::string unitId;
  uint64_t seed = 0;
  std::string rewardText;  // rewarded ads: the countdown to the reward, or that it was earned
  engine::Rect close;      // the close control
  engine::Rect proceed;    // app-open ads: the "Continue to app" control
};

void drawFullScreenAd(DrawList& list, CreativePictures& pictures, const FullScreenAdView& ad);
// A banner view's creative in its rectangle: a strip, or the medium rectangle's card.
void drawBannerAd(DrawList& list, CreativePictures& pictures, engine::Rect where, uint64_t seed,
                  bool mediumRectangle);

}  // namespace backend
