// A loaded interstitial ad.
#pragma once

#include "sdk/ads/full_screen_ad.h"

namespace sdk {

class InterstitialAd : public FullScreenAd {
 public:
  AdFormat format() const override { return AdFormat::Interstitial; }
  // Puts the ad on screen; the outcome arrives as opened/closed or failedToShow.
  virtual void show() = 0;
};

}  // namespace sdk
