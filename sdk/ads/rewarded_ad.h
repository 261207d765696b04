// A loaded rewarded ad.
#pragma once

#include <functional>

#include "sdk/ads/full_screen_ad.h"

namespace sdk {

class RewardedAd : public FullScreenAd {
 public:
  AdFormat format() const override { return AdFormat::Rewarded; }
  // Puts the ad on screen; onEarned runs (on the SDK's thread) when the user has earned the reward.
  virtual void show(std::function<void(const Reward&)> onEarned) = 0;
};

}  // namespace sdk
