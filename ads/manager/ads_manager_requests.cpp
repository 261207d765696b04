// The ads manager's requests: each one's gates, tested in order; the first that fails ends the call.
#include "ads/manager/ads_manager.h"

#include <utility>

#include "shell/constants/game_flow_state.h"

namespace gunsim {

// --- interstitials --------------------------------------------------------------------------------

bool AdsManager::IsInterstitialLoaded() { return IsInterstitialLoaded(adsProvider); }

// False covers three cases alike: ads switched off, no active module for the key, and a module
// with nothing loaded.
bool AdsManager::IsInterstitialLoaded(AdvertisingModules m) {
  if (!isForcedAdEnabled) return false;
  ModulePtr module = ActiveModule(m);
  return module && module->IsInterstitialLoaded();
}

void AdsManager::RequestInterstitial() { RequestInterstitial(adsProvider); }

// A request stopped by a gate is dropped without a report, so a caller learns the result only by
// asking IsInterstitialLoaded later.
void AdsManager::RequestInterstitial(AdvertisingModules m) {
  if (!isForcedAdEnabled || !UseInter()) return;
  if (ModulePtr module = ActiveModule(m)) module->RequestInterstitial();
}

void AdsManager::ShowInterstitial(InterstitialCallback callback) {
  ShowInterstitial(adsProvider, std::move(callback));
}

// Gives one answer per request: either the module takes it over and reports when the ad ends, or
// the refusal is reported here as false.
void AdsManager::ShowInterstitial(AdvertisingModules m, InterstitialCallback callback) {
  {
    // The lock covers only the store. Its scope closes before the gates, so neither the module nor
    // the callback runs while this function holds the queue mutex.
    std::lock_guard lock(queueMutex());
    // Stored before the gates because ExecuteInterstitialCallback gets only the outcome, and a
    // refusal needs the callback in place. It is copied since the argument is still passed to the
    // module, and it replaces the one from an earlier request.
    interstitalCallback = callback;
  }
  ModulePtr module;
  // The module is assigned inside the chain, so with ads off it stays null and the later terms,
  // which dereference it, are not reached. With useTeaBrake on, an initialised module passes even
  // with nothing loaded, because it loads the ad during a short wait; with it off, an ad must
  // already be loaded.
  const bool pass = isForcedAdEnabled && (module = ActiveModule(m)) && UseInter() &&
                    CheckExtraInterstitialCondition() && module->IsInitialized() &&
                    (settings->useTeaBrake || module->IsInterstitialLoaded());
  if (pass)
    module->ShowInterstitial(std::move(callback));
  else
    ExecuteInterstitialCallback(false);
}

// --- rewarded videos --------------------------------------------------------------------------------

bool AdsManager::IsRewardBasedVideoLoaded() { return IsRewardBasedVideoLoaded(adsProvider); }

bool AdsManager::IsRewardBasedVideoLoaded(AdvertisingModules m) {
  // This gate is not repeated in ShowRewardBasedVideo, so false here does not by itself mean that
  // a show request would be refused.
  if (!isForcedAdEnabled) return false;
  ModulePtr module = ActiveModule(m);
  return module && module->IsRewardedVideoLoaded();
}

void AdsManager::RequestRewardBasedVideo() { RequestRewardBasedVideo(adsProvider); }

void AdsManager::RequestRewardBasedVideo(AdvertisingModules m) {
  if (!isForcedAdEnabled) return;
  ModulePtr module = ActiveModule(m);
  if (module && UseReward()) module->RequestRewardedVideo();
}

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback) {
  ShowRewardBasedVideo(adsProvider, std::move(callback));
}

void AdsManager::ShowRewardBasedVideo(AdvertisingModules m, RewardedVideoCallback callback) {
  {
    // The callback and the waiting flag change under one lock, so code that takes the same mutex
    // sees both or neither.
    std::lock_guard lock(queueMutex());
    rewardedVideoCallback = callback;
    waitingForRewardVideoCallback = true;
  }
  // Rewarded requests have no ads-on gate.
  ModulePtr module = ActiveModule(m);
  // The null test must stay first, as the later terms dereference the module. A refusal still goes
  // through ExecuteRewardVideoCallback, so the requester hears false.
  const bool pass = module && UseReward() && module->IsInitialized() &&
                    (settings->useTeaBrake || module->IsRewardedVideoLoaded());
  if (pass)
    module->ShowRewardedVideo(std::move(callback));
  else
    ExecuteRewardVideoCallback(false);
}

// --- small banner -----------------------------------------------------------------------------------

void AdsManager::ShowSmallBanner() { ShowSmallBanner(adsProvider); }

// Sets the banner to what the game state allows, so a show call can also hide: with gameLoaded
// still false it ends in HideBanner. With ads off it returns early and leaves the banner as it is.
void AdsManager::ShowSmallBanner(AdvertisingModules m) {
  if (!isForcedAdEnabled) return;
  ModulePtr module = ActiveModule(m);
  if (!module) return;
  if (GameFlowState::gameLoaded && UseSmallBanner()) {
    // When only the extra condition fails, the banner is neither shown nor hidden and keeps its
    // present state.
    if (CheckExtraBannerCondition()) module->ShowBanner();
  } else {
    module->HideBanner();
  }
}

void AdsManager::HideSmallBanner() { HideSmallBanner(adsProvider); }

// Does not test isForcedAdEnabled, so a banner already on screen can still be taken down after ads
// are switched off.
void AdsManager::HideSmallBanner(AdvertisingModules m) {
  ModulePtr module = ActiveModule(m);
  if (module && UseSmallBanner()) module->HideBanner();
}

void AdsManager::DestroyBanner() { DestroyBanner(adsProvider); }

void AdsManager::DestroyBanner(AdvertisingModules m) {
  ModulePtr module = ActiveModule(m);
  if (module && UseSmallBanner()) module->DestroyBanner();
}

// --- default MREC -----------------------------------------------------------------------------------

void AdsManager::RequestMrectDefaultAds() { RequestMrectDefaultAds(adsProvider); }

// A request made before the module has finished starting is dropped, not queued; the caller has to
// ask again.
void AdsManager::RequestMrectDefaultAds(AdvertisingModules m) {
  if (!UseMrecBanner()) return;
  ModulePtr module = ActiveModule(m);
  if (module && module->IsInitialized()) module->RequestMrectDefaultAds();
}

void AdsManager::ShowMrectDefault(RectanglePosition showPos, Vector2Int adPositionOffset) {
  ShowMrectDefault(adsProvider, showPos, adPositionOffset);
}

void AdsManager::ShowMrectDefault(AdvertisingModules m, RectanglePosition showPos,
                                  Vector2Int adPositionOffset) {
  if (!isForcedAdEnabled) return;
  ModulePtr module = ActiveModule(m);
  if (!module) return;
  // As with the small banner, a show call before the game has loaded, or with the MREC format off,
  // hides the MREC instead.
  if (GameFlowState::gameLoaded && UseMrecBanner())
    module->ShowMrecDefault(showPos, adPositionOffset);
  else
    module->HideMrecDefault();
}

void AdsManager::HideMrectDefault() { HideMrectDefault(adsProvider); }

void AdsManager::HideMrectDefault(AdvertisingModules m) {
  if (!UseMrecBanner()) return;
  ModulePtr module = ActiveModule(m);
  if (module && module->IsInitialized()) module->HideMrecDefault();
}

// --- native ads -------------------------------------------------------------------------------------

void AdsManager::RequestNativeAds(engine::Ref<AdmobNativePanel> _panel) {
  RequestNativeAds(adsProvider, std::move(_panel));
}

// The panel is passed on only when every gate holds. Otherwise its reference is simply released
// and the panel gets no notice from here.
void AdsManager::RequestNativeAds(AdvertisingModules m, engine::Ref<AdmobNativePanel> _panel) {
  if (!isForcedAdEnabled || !UseNative()) return;
  ModulePtr module = ActiveModule(m);
  if (module && module->IsInitialized()) module->RequestNativeAds(std::move(_panel));
}

// --- app-open ads -----------------------------------------------------------------------------------

bool AdsManager::IsOpenAdsReady() { return IsOpenAdsReady(adsProvider); }

bool AdsManager::IsOpenAdsReady(AdvertisingModules m) {
  if (!isForcedAdEnabled || !UseOpenAds()) return false;
  ModulePtr module = ActiveModule(m);
  return module && module->IsOpenAdsReady();
}

void AdsManager::ShowOpenAds() { ShowOpenAds(adsProvider); }

void AdsManager::ShowOpenAds(AdvertisingModules m) {
  if (!isForcedAdEnabled || !UseOpenAds()) return;
  if (ModulePtr module = ActiveModule(m)) module->ShowOpenAds();
}

// --- splash ads -------------------------------------------------------------------------------------

bool AdsManager::IsInterSplashReady() { return IsInterstitialSplashLoaded(adsProvider); }

// Does not test UseInter(), which ShowInterSplash does, so true here can still be followed by no
// ad.
bool AdsManager::IsInterstitialSplashLoaded(AdvertisingModules m) {
  if (!isForcedAdEnabled) return false;
  ModulePtr module = ActiveModule(m);
  return module && module->IsInterstitialSplashLoaded();
}

void AdsManager::ShowInterSplash() {
  if (!isForcedAdEnabled || !UseInter()) return;
  if (ModulePtr module = ActiveModule(adsProvider)) module->ShowInterSplash();
}

bool AdsManager::IsOpenAdSplashReady() { return IsOpenAdSplashReady(adsProvider); }

bool AdsManager::IsOpenAdSplashReady(AdvertisingModules m) {
  if (!isForcedAdEnabled) return false;
  ModulePtr module = ActiveModule(m);
  return module && module->IsOpenAdsSplashLoaded();
}

void AdsManager::ShowOpenAdSplash() { ShowOpenAdSplash(adsProvider); }

void AdsManager::ShowOpenAdSplash(AdvertisingModules) {
  // InititalizeLate clears useOpenAdSplash in the settings it hands over, so a start made after
  // the splash closes this gate.
  if (!isForcedAdEnabled || !settings->AdMobSettings().useOpenAdSplash) return;
  if (ModulePtr module = ActiveModule(adsProvider)) module->ShowOpenAdSplash();
}

void AdsManager::ShowMrectSplash() {
  if (!isForcedAdEnabled || !UseMrecBanner()) return;
  if (ModulePtr module = ActiveModule(adsProvider)) module->ShowMrecSplash();
}

void AdsManager::HideMrectSplash() {
  if (!isForcedAdEnabled || !UseMrecBanner()) return;
  if (ModulePtr module = ActiveModule(adsProvider)) module->HideMrectSplash();
}

void AdsManager::DestroyMrectSplash() {
  if (!isForcedAdEnabled || !UseMrecBanner()) return;
  if (ModulePtr module = ActiveModule(adsProvider)) module->DestroyMrectSplash();
}

// --- late start and MREC ids ------------------------------------------------------------------------

void AdsManager::InititalizeLate() {
  if (!isForcedAdEnabled) return;
  // Once started, the settings are left alone and only a module that has not finished initialising
  // is started again.
  if (started_) {
    ForceInitAgain();
    return;
  }
  // The splash has passed: its slots are switched off in the settings the modules start with.
  AdMobData late = settings->AdMobSettings();
  late.useMrectOpen = false;
  late.useInterSplash = false;
  late.useOpenAdSplash = false;
  // The changes go into a copy, so holders of the previous settings object do not see its splash
  // slots switched off.
  auto lateSettings = std::make_shared<gunsim::AdsSetting>(*settings);
  lateSettings->SetAdMobSettings(std::move(late));
  // Must come before Inititalize, or the modules would start with the splash slots still on.
  SetAdsSetting(std::move(lateSettings));
  Inititalize();
}

void AdsManager::ForceInitAgain() {
  if (!isForcedAdEnabled) return;
  ModulePtr module = ActiveModule(adsProvider);
  // An initialised module is skipped: isInitialized never goes back to false, so after a completed
  // start this call does nothing.
  if (module && !module->IsInitialized()) module->ForceInitAgain();
}

// None means that the MREC format is off, that no initialised module is active, or that the
// settings have no group of this type. For example, outside debug mode with only a collab_home
// group, asking for collab_game gives none.
std::optional<std::vector<std::string>> AdsManager::GetAdmobMrectKeyID(MrectType mrectType) {
  if (!UseMrecBanner()) return std::nullopt;
  ModulePtr module = ActiveModule(adsProvider);
  if (!module || !module->IsInitialized()) return std::nullopt;
  return settings->GetMrectKeyID(mrectType);
}

}  // namespace gunsim
