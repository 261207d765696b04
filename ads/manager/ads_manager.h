// AdsManager: the one facade through which the game asks for ads. It holds the provider modules, tests
// every request against its gates (ads on, module active and initialised, the remote switches, the game's
// load state, extra conditions and the interstitial pacing clock), keeps the caller's result callback,
// delivers every result on the main thread through its queue of callback records (drained once per
// frame), and mutes the game while a full-screen ad covers it. The first instance wins and is kept
// across scene loads.
//
// Threads: only CallEventInMainThread, ExecuteInterstitialCallback, ExecuteRewardVideoCallback and
// OnAppStateChanged may be called from any thread; everything else is main-thread work.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/manager/ads_setting.h"
#include "ads/manager/advertising_handler.h"
#include "ads/manager/advertising_modules.h"
#include "ads/manager/callback_chain.h"
#include "ads/manager/main_thread_event.h"
#include "ads/manager/mrect_type.h"
#include "ads/manager/rectangle_position.h"
#include "ads/manager/simple_callback.h"
#include "ads/manager/vector2_int.h"
#include "engine/core/engine.h"
#include "sdk/ads/ad_types.h"
#include "sdk/ads/mobile_ads.h"

namespace gunsim {

class AdmobNativePanel;

class AdsManager : public engine::Component {
 public:
  // One readiness condition; the chains of them are asked target by target.
  using IsAdsReadyCallback = CallbackChain<bool()>;
  using InterstitialCallback = AdvertisingHandler::InterstitialCallback;
  using RewardedVideoCallback = AdvertisingHandler::RewardedVideoCallback;

  // The live facade, or null.
  static AdsManager* Instance() { return instance_.get(); }

  // The provider modules of the build, in order (the start-up scene installs its provider here before
  // Inititalize). Empty until installed; cleared when the application shuts down.
  static void SetAdvertisingModules(std::vector<std::shared_ptr<AdvertisingHandler>> modules);

  // --- fields set in the scene -------------------------------------------------------------------
  // The module every operation without a module argument acts on.
  AdvertisingModules adsProvider = AdvertisingModules::AdMob;
  // Master switch of all ads.
  bool isForcedAdEnabled = true;
  // Seconds an interstitial is held back after each reset of the pacing clock.
  float InterstitialShowingDelay = 15;
  // Splash ad slots that have ended; the provider adds one per slot.
  int stepLoadSplash = 0;
  // Extra conditions every interstitial request must pass; Inititalize adds the pacing clock.
  IsAdsReadyCallback ExtraInterstitialReadyConditions;
  // Run on the main thread each time the provider has loaded an interstitial.
  SimpleCallback _OnInterLoaded;
  // Run by the provider on the main thread when an interstitial closed or failed to show, before that
  // outcome is queued.
  SimpleCallback _OnInterShowComplete;
  // Extra conditions of the small banner (class-wide).
  static inline IsAdsReadyCallback ExtraBannerReadyConditions;

  // The ads settings handed to each module; never null (a scene that sets none gets the start values).
  const std::shared_ptr<const gunsim::AdsSetting>& AdsSetting() const { return settings; }
  // Scene set-up: the game's ads settings asset. A null pointer is ignored.
  void SetAdsSetting(std::shared_ptr<const gunsim::AdsSetting> adsSetting);

  // --- the six remote switches, read afresh at every use; all false without a FirebaseHandle --------
  static bool UseInter();
  static bool UseReward();
  static bool UseOpenAds();
  static bool UseSmallBanner();
  static bool UseMrecBanner();
  static bool UseNative();

  // --- start-up -------------------------------------------------------------------------------------
  // Starts the ads: the pacing clock, the active modules (every module not keyed Disable), their Init.
  void Inititalize();
  void InitModule(AdvertisingModules m);
  static bool IsModuleEnabled(AdvertisingModules m) { return m != AdvertisingModules::Disable; }
  static bool IsModuleActive(AdvertisingModules m);
  static bool IsModuleInititalized(AdvertisingModules m);

  // --- requests: each in the default form and with a module key first ----------------------------------
  bool IsInterstitialLoaded();
  bool IsInterstitialLoaded(AdvertisingModules m);
  void RequestInterstitial();
  void RequestInterstitial(AdvertisingModules m);
  // The outcome always arrives through the queue, at the next drain; a refusal answers false.
  void ShowInterstitial(InterstitialCallback callback);
  void ShowInterstitial(AdvertisingModules m, InterstitialCallback callback);
  bool IsRewardBasedVideoLoaded();
  bool IsRewardBasedVideoLoaded(AdvertisingModules m);
  void RequestRewardBasedVideo();
  void RequestRewardBasedVideo(AdvertisingModules m);
  // One outcome per request, through the queue; a refusal answers false.
  void ShowRewardBasedVideo(RewardedVideoCallback callback);
  void ShowRewardBasedVideo(AdvertisingModules m, RewardedVideoCallback callback);
  // Shows the banner once the game has loaded and its switch allows, otherwise hides it.
  void ShowSmallBanner();
  void ShowSmallBanner(AdvertisingModules m);
  void HideSmallBanner();
  void HideSmallBanner(AdvertisingModules m);
  void DestroyBanner();
  void DestroyBanner(AdvertisingModules m);
  void RequestMrectDefaultAds();
  void RequestMrectDefaultAds(AdvertisingModules m);
  // Shows the default MREC once the game has loaded and its switch allows, otherwise hides it.
  void ShowMrectDefault(RectanglePosition showPos, Vector2Int adPositionOffset);
  void ShowMrectDefault(AdvertisingModules m, RectanglePosition showPos, Vector2Int adPositionOffset);
  void HideMrectDefault();
  void HideMrectDefault(AdvertisingModules m);
  void RequestNativeAds(engine::Ref<AdmobNativePanel> _panel);
  void RequestNativeAds(AdvertisingModules m, engine::Ref<AdmobNativePanel> _panel);
  bool IsOpenAdsReady();
  bool IsOpenAdsReady(AdvertisingModules m);
  void ShowOpenAds();
  void ShowOpenAds(AdvertisingModules m);
  bool IsInterSplashReady();
  bool IsInterstitialSplashLoaded(AdvertisingModules m);
  void ShowInterSplash();
  bool IsOpenAdSplashReady();
  bool IsOpenAdSplashReady(AdvertisingModules m);
  void ShowOpenAdSplash();
  // The key is not consulted: the splash app-open ad is always the default module's.
  void ShowOpenAdSplash(AdvertisingModules m);
  void ShowMrectSplash();
  void HideMrectSplash();
  void DestroyMrectSplash();
  // Starts the default module's SDK again, only while it is active and not yet initialised.
  void ForceInitAgain();
  // Consent was given after the start-up: when the ads have not started in this run, runs Inititalize
  // once, with the splash slots switched off (the splash has passed); otherwise ForceInitAgain.
  void InititalizeLate();
  // The unit ids of an extra MREC slot (a copy of the settings' list), or none.
  std::optional<std::vector<std::string>> GetAdmobMrectKeyID(MrectType mrectType);

  // --- conditions -----------------------------------------------------------------------------------
  // An empty chain is true without a log line; otherwise the first false target ends the walk.
  bool CheckExtraInterstitialCondition();
  bool CheckExtraBannerCondition();
  // The pacing clock: true once the local wall clock has passed the held-back time.
  bool CheckInterstitialTime();

  // --- provider-facing ------------------------------------------------------------------------------
  // Holds interstitials back for InterstitialShowingDelay seconds from now.
  void ResetInterstitialDelayTime();
  // Queues the delivery of an interstitial outcome to the callback stored when the record runs.
  static void ExecuteInterstitialCallback(bool result);
  // Queues the delivery of a rewarded outcome; only the first one after a request passes.
  static void ExecuteRewardVideoCallback(bool result);
  // Appends a record to the live facade's queue; a missing callback, or no live facade, drops it.
  static void CallEventInMainThread(SimpleCallback callback);
  // Queues a record that runs _OnInterLoaded.
  void _ExcuteInterLoadedCallBack();
  // Runs _OnInterShowComplete now.
  void _ExcuteInterShowCompleteCallBack();
  // Hands a paid event to the default module.
  void OnAdPaid(sdk::AdValue value);

  // --- sound and time around full-screen ads ------------------------------------------------------
  // Volume faded to 0 over 0.25 s of unscaled time, then time scale 0.
  void MuteGameSound();
  // Time scale 1, then the volume faded back to 1 over 1 s.
  void OpenGameSound();
  static void SetVolumeFade(float endValue, float duration);

  // The ad SDK's foreground / background notice (any thread): passed through the queue to every active
  // module. The facade subscribes it at its first frame and unsubscribes at its teardown.
  static void OnAppStateChanged(sdk::AppState state);

  // Records waiting in the queue (diagnostics).
  int MainThreadEventsCount() const;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  // The queue drains right after the main-thread dispatcher, before every game component.
  int updateOrder() const override { return engine::UpdateOrder::kEarly; }
  void onDestroy() override;
  void onApplicationQuit() override;

 private:
  using ModulePtr = std::shared_ptr<AdvertisingHandler>;

  // Class-wide state starts clean for every application.
  static void ResetClassState();
  static const bool staticsRegistered_;

  static ModulePtr ActiveModule(AdvertisingModules m);
  static bool SystemLogsOf(const AdsManager* manager);
  bool SystemLogs() const;
  void DrainMainThreadEvents();
  // Stops routines, leaves Instance, drops the queue and the stored callbacks, unsubscribes and releases
  // the modules; once.
  void Teardown();

  std::shared_ptr<const gunsim::AdsSetting> settings = std::make_shared<const gunsim::AdsSetting>();
  double lastInterstitialTime = 0;
  std::vector<MainThreadEvent> mainThreadEvents;
  int mainThreadEventsCount = 0;
  bool ownsFacade_ = false;  // became Instance at creation
  bool started_ = false;     // Inititalize has run
  bool pacingConditionAdded_ = false;
  bool tornDown_ = false;
  std::shared_ptr<sdk::MobileAds> appStateSource_;  // whose notice is subscribed, while it is
  sdk::SubscriptionId appStateSubscription_ = 0;

  static inline engine::Ref<AdsManager> instance_;
  static inline std::vector<ModulePtr> advertisingModules;
  static inline std::map<AdvertisingModules, ModulePtr> advertisingActiveModules;

  // One lock guards the queue of the live facade, the stored callbacks and the waiting flag.
  static std::mutex& queueMutex();
  static inline AdsManager* queueOwner_ = nullptr;  // the facade whose queue takes records; under the lock
  static inline InterstitialCallback interstitalCallback;
  static inline RewardedVideoCallback rewardedVideoCallback;
  static inline bool waitingForRewardVideoCallback = false;
};

}  // namespace gunsim
