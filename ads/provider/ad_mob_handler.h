// AdMobHandler: the provider module of the ad network behind the ads manager (key AdMob). It starts the
// ad SDK, walks each slot's unit ids with its retries, preloads the formats, counts the splash slots
// for the start-up, shows interstitials, rewarded, app-open and splash ads (with the tea break and the
// foreground wait) and their banners and MRECs, and reports every result through AdsManager.
//
// Threads: the manager calls it on the main thread. SDK callbacks arrive on the SDK's threads and are
// handed to the main thread (the dispatcher, the manager's queue or the SDK's executor, each where the
// callback's order needs it) before they touch anything; only paid reports run where they arrive.
// Callbacks hold the provider weakly and carry the session they were made in: after _OnDestroy (or a
// new Init) the answers of earlier sessions are dropped, and any ad they bring is released.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/manager/advertising_handler.h"
#include "ads/manager/slot_load.h"
#include "engine/core/routine.h"
#include "sdk/ads/mobile_ads.h"

namespace sdk {
class StandIns;
}  // namespace sdk

namespace gunsim {

class AdsManager;
class UIWaitScreen;
struct AdMobData;

class AdMobHandler : public AdvertisingHandler, public std::enable_shared_from_this<AdMobHandler> {
 public:
  explicit AdMobHandler(AdvertisingModules moduleType);
  ~AdMobHandler() override;

  // --- AdvertisingHandler ---------------------------------------------------------------------------
  void Init(std::shared_ptr<const AdsSetting> adsSettings) override;
  void ForceInitAgain() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void RequestInterstitial() override;
  void ShowInterstitial(InterstitialCallback callback) override;
  bool IsInterstitialLoaded() override;
  void RequestRewardedVideo() override;
  void ShowRewardedVideo(RewardedVideoCallback callback) override;
  bool IsRewardedVideoLoaded() override;
  void DestroyMrectSplash() override;
  void ShowMrecSplash() override;
  void HideMrectSplash() override;
  void RequestMrectSplash(bool reset) override;
  void RequestInterSplash(bool reset) override;
  bool IsInterstitialSplashLoaded() override;
  void ShowInterSplash() override;
  bool IsOpenAdsSplashLoaded() override;
  void ShowOpenAdSplash() override;
  void RequestMrectDefaultAds() override;
  void ShowMrecDefault(RectanglePosition showPos, Vector2Int adPositionOffset) override;
  void HideMrecDefault() override;
  bool IsOpenAdsReady() override;
  void ShowOpenAds() override;
  void OnAppStateChanged(sdk::AppState state) override;
  void RequestNativeAds(engine::Ref<AdmobNativePanel> _panel) override;
  void OnAdPaid(sdk::AdValue value) override;
  // Releases every ad and view and drops the answers still on their way.
  void _OnDestroy() override;

  // --- further operations -----------------------------------------------------------------------------
  // The splash chain, run on the main thread when the SDK's start-up completion after Init reaches it
  // through the SDK's executor: the provider is initialised and the splash slots are requested.
  void InitCompleteAction(const sdk::InitializationStatus& status);
  // The general preload, once per Init.
  void RequestAllAds();
  void _HandleRequestInter(bool reset, std::function<void()> _onReady);
  void _HandleRequestRewardVideo(bool reset, std::function<void()> _onReady);
  void _HandleRequestOpenAdsSplash(bool reset);
  void _HandleRequestOpenAds(bool reset);
  void RequestOpenAds() { _HandleRequestOpenAds(true); }
  void _HandleRequestSmallBanner(bool reset);
  void RequestSmallBanner() { _HandleRequestSmallBanner(true); }
  void _HandleRequestMrectDefault(bool reset);

  // A full-screen ad of the provider, a tea break or the foreground wait covers the game, so no second
  // full-screen ad or wait may open.
  bool FullScreenBusy() const;

  // --- state, in the provider's order ---------------------------------------------------------------
  bool loadAllAds = false;  // RequestAllAds has run since the last Init
  int interSplashRetry = 0;
  std::shared_ptr<sdk::InterstitialAd> interSplash;
  bool showMrecOpen = false;  // the splash MREC is wanted on screen
  int mrecOpenRetry = 0;
  std::shared_ptr<sdk::BannerView> mrecOpen;
  std::shared_ptr<sdk::AppOpenAd> openAdSplash;
  int openAdsSplashRetry = 0;
  std::shared_ptr<sdk::InterstitialAd> inter;
  int interDefaultRetry = 0;
  bool _waitingInter = true;     // an interstitial tea break is still waiting
  bool _forceShowInter = false;  // the interstitial of the current tea break has loaded
  std::shared_ptr<sdk::RewardedAd> rewardedAd;
  int rewardDefaultRetry = 0;
  bool _waitingReward = true;
  bool _forceShowReward = false;
  int smallBannerRetry = 0;
  std::shared_ptr<sdk::BannerView> bannerSmall;
  bool isShowSmallBanner = false;  // the small banner is wanted on screen
  int mrecDefaultRetry = 0;
  bool showMrecDefault = false;  // the default MREC is wanted on screen
  std::shared_ptr<sdk::BannerView> mrecDefault;
  bool appPause = false;          // went to the background and has not come back
  bool loadOpenAd = false;        // a foreground app-open ad is loading or waits to be shown
  bool isShowingAppOpen = false;  // from an app-open ad's opened to its close
  std::shared_ptr<sdk::AppOpenAd> openAd;
  int openAdsRetry = 0;
  float microValue = 1000000;  // micro-units per currency unit of paid events
  bool isShowingAds = false;   // an interstitial or rewarded ad of the provider is on screen

  // Seconds (unscaled) after which an app-open ad shown with no answer at all is given up.
  static constexpr double kOpenAdSilenceSeconds = 5;

 private:
  struct Link;
  struct ShowState;
  struct TeaBreak;
  struct FullScreenEvents;
  template <class Ad>
  struct FullScreenSlot;
  template <class Ad>
  using SlotOf = FullScreenSlot<Ad> (AdMobHandler::*)();
  struct BannerSlot;
  using BannerOf = BannerSlot (AdMobHandler::*)();
  enum class TeaBreakKind { Interstitial, Rewarded };

  const AdMobData& Data() const;
  bool SystemLogs() const;
  Link Linked();
  sdk::MobileAds* Ads() const;
  static double Now();
  // Revenue of one paid event to the attribution SDK; safe on any thread.
  static void ReportRevenue(const std::shared_ptr<sdk::StandIns>& sdks, float microValue,
                            const sdk::AdValue& value);

  // --- full-screen slots (full_screen_slot.h) ---
  template <class Ad>
  void RequestSlot(SlotOf<Ad> slotOf, bool reset, std::function<void()> onReady);
  template <class Ad>
  void WalkSlot(SlotOf<Ad> slotOf, bool reset, uint64_t walk);
  template <class Ad>
  void SlotAnswered(SlotOf<Ad> slotOf, uint64_t walk, int tries, std::shared_ptr<Ad> ad);
  FullScreenSlot<sdk::InterstitialAd> InterSlot();
  FullScreenSlot<sdk::RewardedAd> RewardedSlot();
  FullScreenSlot<sdk::InterstitialAd> InterSplashSlot();
  FullScreenSlot<sdk::AppOpenAd> OpenAdSplashSlot();
  FullScreenSlot<sdk::AppOpenAd> OpenAdSlot();
  std::shared_ptr<ShowState> WireEvents(const std::shared_ptr<sdk::FullScreenAd>& ad,
                                        const FullScreenEvents& events);
  // Notes a full-screen ad as going on screen now (the caller shows it next), with a fresh show state.
  void MarkShown(const std::shared_ptr<sdk::FullScreenAd>& ad, const std::shared_ptr<ShowState>& show);
  bool OnScreen(const sdk::FullScreenAd* ad) const;

  void InterLanded(std::function<void()> onReady);
  void InterOpened(sdk::FullScreenAd* ad);
  void InterClosed(sdk::FullScreenAd* ad);
  void InterFailed(sdk::FullScreenAd* ad);
  void RewardedLanded(std::function<void()> onReady);
  void RewardedOpened(sdk::FullScreenAd* ad);
  void RewardedClosed(sdk::FullScreenAd* ad);
  void RewardedFailed(sdk::FullScreenAd* ad);
  void RewardEarned();
  void InterSplashLanded(std::function<void()> onReady);
  void InterSplashGaveUp();
  void SplashOpened(sdk::FullScreenAd* ad);
  void InterSplashClosed(sdk::FullScreenAd* ad);
  void InterSplashFailed(sdk::FullScreenAd* ad);
  void OpenAdSplashLanded(std::function<void()> onReady);
  void OpenAdSplashGaveUp();
  void OpenAdSplashOpened(sdk::FullScreenAd* ad);
  void OpenAdSplashClosed(sdk::FullScreenAd* ad);
  void OpenAdSplashFailed(sdk::FullScreenAd* ad);
  void OpenAdLanded(std::function<void()> onReady);
  void OpenAdGaveUp();
  void OpenAdOpened(sdk::FullScreenAd* ad);
  void OpenAdEnded(sdk::FullScreenAd* ad);
  void NoGiveUpAction() {}
  // The end of a splash slot's request: one step of the start-up's count, once per slot.
  void CountSplash(bool& counted);
  // Gives up an app-open ad that has not answered kOpenAdSilenceSeconds after it was shown.
  static engine::Routine WatchOpenAdSilence(Link link, std::shared_ptr<ShowState> show);

  // --- tea breaks (ad_mob_handler_tea_break.cpp) ---
  void StartTeaBreak(TeaBreakKind kind);
  void TeaBreakReady(const std::shared_ptr<TeaBreak>& teaBreak);
  void TeaBreakComplete(const std::shared_ptr<TeaBreak>& teaBreak);
  void EndTeaBreak(const std::shared_ptr<TeaBreak>& teaBreak, bool shown);
  bool& WaitingFlag(TeaBreakKind kind);
  bool& ForceShowFlag(TeaBreakKind kind);
  static void ReportMiss(TeaBreakKind kind);
  // Answers a tea break whose wait ended without its completion (the wait screen went away).
  static engine::Routine WatchTeaBreak(Link link, std::shared_ptr<TeaBreak> teaBreak,
                                       engine::Ref<UIWaitScreen> wait);
  void ShowInterNow();
  void ShowRewardedNow();

  // --- banner views (ad_mob_handler_banners.cpp) ---
  void RequestBanner(BannerOf bannerOf, bool reset);
  void WalkBanner(BannerOf bannerOf, bool reset, uint64_t walk);
  void BannerLoaded(BannerOf bannerOf, sdk::BannerView* view, uint64_t walk);
  void BannerFailed(BannerOf bannerOf, sdk::BannerView* view, uint64_t walk, int tries);
  BannerSlot SmallBannerSlot();
  BannerSlot MrecOpenSlot();
  BannerSlot MrecDefaultSlot();
  std::shared_ptr<sdk::BannerView> MakeSmallBanner(const std::string& unitId);
  std::shared_ptr<sdk::BannerView> MakeMrecOpen(const std::string& unitId);
  std::shared_ptr<sdk::BannerView> MakeMrecDefault(const std::string& unitId);
  void SmallBannerLoaded();
  void MrecOpenLoaded();
  void MrecOpenGaveUp();
  void MrecDefaultLoaded();
  static void SetVisible(const std::shared_ptr<sdk::BannerView>& view, bool visible);
  static void Release(std::shared_ptr<sdk::BannerView>& view);

  // Destroys every ad and view and forgets every load and show.
  void ReleaseAll();

  std::shared_ptr<sdk::StandIns> sdks_;
  uint64_t session_ = 0;
  SlotLoad interSplashLoad_, openAdSplashLoad_, interLoad_, rewardedLoad_, openAdLoad_;
  SlotLoad bannerSmallLoad_, mrecOpenLoad_, mrecDefaultLoad_;
  // Each splash slot counts once toward the start-up's count, whether it loaded or gave up.
  bool splashFullScreenCounted_ = false, mrecOpenCounted_ = false;
  // The full-screen ad the provider put on screen, until its close or failed show.
  std::shared_ptr<sdk::FullScreenAd> onScreen_;
  // What the events of each slot's ad have told.
  std::shared_ptr<ShowState> interShow_, rewardedShow_, interSplashShow_, openAdSplashShow_, openAdShow_;
  std::shared_ptr<TeaBreak> teaBreak_;  // the tea break on screen, if any
};

}  // namespace gunsim
