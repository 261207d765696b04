// The mobile ads SDK as the game sees it. Every callback and event is raised on the SDK's own thread,
// never inside the call that asked for it; runOnMainThread is the SDK's road back to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/ad_size.h"
#include "sdk/ads/ad_types.h"
#include "sdk/ads/app_open_ad.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/interstitial_ad.h"
#include "sdk/ads/native_ad_loader.h"
#include "sdk/ads/rewarded_ad.h"
#include "sdk/common/event.h"

namespace sdk {

// A load completes with exactly one of an ad or an error.
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<LoadAdError> error)>;

class MobileAds {
 public:
  virtual ~MobileAds() = default;

  // Starts the SDK; the completion runs on the SDK's thread. A second call completes again.
  virtual void initialize(std::function<void(const InitializationStatus&)> completion) = 0;
  virtual void setIosAppPauseOnBackground(bool pause) = 0;
  virtual void disableMediationInitialization() = 0;
  // The SDK's main-thread executor: runs the action on the main thread at the next frame.
  virtual void runOnMainThread(std::function<void()> action) = 0;

  // The device's scale factor and safe width in dp as the SDK reports them; either may be 0.
  virtual float deviceScale() const = 0;
  virtual int deviceSafeWidthDp() const = 0;
  // The anchored adaptive size for the current orientation; AdSize::kFullWidth means the screen's
  // full width in that orientation (whatever deviceSafeWidthDp() reports).
  virtual AdSize currentOrientationAnchoredAdaptiveSize(int widthDp) const = 0;

  // Loads by unit id. An unknown id, or one with white space around it, fails as an invalid request.
  virtual void loadInterstitial(const std::string& unitId, const AdRequest& request,
                                LoadCallback<InterstitialAd> completion) = 0;
  virtual void loadRewarded(const std::string& unitId, const AdRequest& request,
                            LoadCallback<RewardedAd> completion) = 0;
  virtual void loadAppOpen(const std::string& unitId, const AdRequest& request,
                           LoadCallback<AppOpenAd> completion) = 0;

  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, int xDp,
                                                   int yDp) = 0;
  virtual std::shared_ptr<NativeAdLoader> createNativeLoader(const std::string& unitId) = 0;

  // The application's foreground / background notice, raised on a platform thread.
  Event<AppState>& appStateChanged() { return appStateChanged_; }

 protected:
  Event<AppState> appStateChanged_;
};

}  // namespace sdk
