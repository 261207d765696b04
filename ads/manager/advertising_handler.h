// AdvertisingHandler: the abstract ad provider module behind the ads manager, one per provider key. The
// operations below are its virtual slots, in order. Everything here runs on the main thread: a provider
// brings each SDK event to the main thread before touching state or reporting through AdsManager.
#pragma once

#include <memory>

#include "ads/manager/ads_setting.h"
#include "ads/manager/advertising_modules.h"
#include "ads/manager/callback_chain.h"
#include "ads/manager/rectangle_position.h"
#include "ads/manager/vector2_int.h"
#include "engine/core/handle.h"
#include "sdk/ads/ad_types.h"

namespace gunsim {

class AdmobNativePanel;

class AdvertisingHandler {
 public:
  // The outcome of one interstitial request: true once an interstitial was shown and has closed.
  using InterstitialCallback = CallbackChain<void(bool isDisplayed)>;
  // The outcome of one rewarded request: true when the player earned the reward; at most one per request.
  using RewardedVideoCallback = CallbackChain<void(bool hasReward)>;

  explicit AdvertisingHandler(AdvertisingModules moduleType) : moduleType(moduleType) {}
  virtual ~AdvertisingHandler() = default;
  AdvertisingHandler(const AdvertisingHandler&) = delete;
  AdvertisingHandler& operator=(const AdvertisingHandler&) = delete;

  AdvertisingModules ModuleType() const { return moduleType; }
  bool IsInitialized() const { return isInitialized; }

  // 1. Keeps the settings and, while AdsManager's isForcedAdEnabled holds, starts the ad SDK; its
  //    completion sets isInitialized and requests the splash slots (each adds to stepLoadSplash).
  virtual void Init(std::shared_ptr<const AdsSetting> adsSettings) = 0;
  // 2. Starts the SDK once more (consent given late); its completion requests the preloaded formats.
  virtual void ForceInitAgain() = 0;
  // 3-5. The small banner: shown now or as soon as it loads, hidden, destroyed.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  // 6-8. Interstitials. ShowInterstitial reports exactly one outcome through
  //      AdsManager::ExecuteInterstitialCallback; the callback argument itself is kept by the manager.
  virtual void RequestInterstitial() = 0;
  virtual void ShowInterstitial(InterstitialCallback callback) = 0;
  virtual bool IsInterstitialLoaded() = 0;
  // 9-11. Rewarded ads, reporting through AdsManager::ExecuteRewardVideoCallback (true when earned,
  //       false when refused or failed, nothing when closed without a reward).
  virtual void RequestRewardedVideo() = 0;
  virtual void ShowRewardedVideo(RewardedVideoCallback callback) = 0;
  virtual bool IsRewardedVideoLoaded() = 0;
  // 12-15. The splash MREC; reset starts again from the first unit id.
  virtual void DestroyMrectSplash() = 0;
  virtual void ShowMrecSplash() = 0;
  virtual void HideMrectSplash() = 0;
  virtual void RequestMrectSplash(bool reset) = 0;
  // 16-20. The splash interstitial and the splash app-open ad.
  virtual void RequestInterSplash(bool reset) = 0;
  virtual bool IsInterstitialSplashLoaded() = 0;
  virtual void ShowInterSplash() = 0;
  virtual bool IsOpenAdsSplashLoaded() = 0;
  virtual void ShowOpenAdSplash() = 0;
  // 21-23. The default MREC; None and (0, 0) stand for the settings' position and offset.
  virtual void RequestMrectDefaultAds() = 0;
  virtual void ShowMrecDefault(RectanglePosition showPos, Vector2Int adPositionOffset) = 0;
  virtual void HideMrecDefault() = 0;
  // 24-25. The app-open ad.
  virtual bool IsOpenAdsReady() = 0;
  virtual void ShowOpenAds() = 0;
  // 26. The application went to the foreground or the background (already on the main thread).
  virtual void OnAppStateChanged(sdk::AppState state) = 0;
  // 27. Loads a native ad into the panel with the unit ids of the panel's type.
  virtual void RequestNativeAds(engine::Ref<AdmobNativePanel> _panel) = 0;
  // 28. A paid event of any format; the provider passes the revenue on.
  virtual void OnAdPaid(sdk::AdValue value) = 0;
  // 29. Releases the provider's ads and SDK subscriptions; the manager calls it at its teardown.
  virtual void _OnDestroy() = 0;

 protected:
  std::shared_ptr<const AdsSetting> adsSettings;
  // Set once the ad SDK has reported its start-up complete; never goes back.
  bool isInitialized = false;

 private:
  AdvertisingModules moduleType;
};

}  // namespace gunsim
