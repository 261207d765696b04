// The provider's start-up (Init, the splash chain, ForceInitAgain), the general preload, revenue
// reports, teardown, and what every full-screen slot shares: its events and its time on screen.
#include "ads/provider/ad_mob_handler.h"

#include <utility>

#include "ads/provider/ad_mob_handler_parts.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/sdks.h"
#include "shell/flow/game_flow_handle.h"

namespace gunsim {
namespace {

template <class Ad>
void ReleaseAd(std::shared_ptr<Ad>& ad) {
  // Destroyed explicitly because onScreen_ may hold a second share of the same ad; dropping this
  // pointer alone would then leave the ad alive.
  if (ad) ad->destroy();
  ad.reset();
}

}  // namespace

AdMobHandler::AdMobHandler(AdvertisingModules moduleType) : AdvertisingHandler(moduleType) {}

AdMobHandler::~AdMobHandler() { ReleaseAll(); }

const AdMobData& AdMobHandler::Data() const {
  static const AdMobData kNone;
  return adsSettings ? adsSettings->AdMobSettings() : kNone;
}

bool AdMobHandler::SystemLogs() const { return adsSettings && adsSettings->SystemLogs; }

// Needs the handler to be owned by a shared_ptr; otherwise weak_from_this() is empty. The session
// number is copied, so a link made before ReleaseAll no longer matches afterwards.
AdMobHandler::Link AdMobHandler::Linked() { return Link{weak_from_this(), session_}; }

// Null until Init or ForceInitAgain has got past its isForcedAdEnabled test; ReleaseAll leaves it
// set.
sdk::MobileAds* AdMobHandler::Ads() const { return sdks_ ? &sdks_->ads() : nullptr; }

double AdMobHandler::Now() { return engine::Time::unscaledTime(); }

// --- start-up ---------------------------------------------------------------------------------------

void AdMobHandler::Init(std::shared_ptr<const AdsSetting> settings) {
  // Runs before the enabled test, so ads of an earlier Init go even when forced ads are now off.
  // It must also come before Linked() below, which has to carry the new session.
  ReleaseAll();
  adsSettings = std::move(settings);
  isShowingAds = false;
  loadAllAds = false;
  AdsManager* facade = AdsManager::Instance();
  if (!facade || !facade->isForcedAdEnabled) return;
  if (SystemLogs()) engine::logInfo("[AdsManager]: AdMob is trying to initialize!");
  sdks_ = engine::app().service<sdk::Sdks>().sharedStandIns();
  sdk::MobileAds& ads = sdks_->ads();
  ads.setIosAppPauseOnBackground(true);
  if (facade->adsProvider != AdvertisingModules::AdMob) ads.disableMediationInitialization();
  const Link link = Linked();
  // The callback keeps its own share of the SDK object, since it needs it as executor when the
  // answer arrives, whatever sdks_ holds by then.
  std::shared_ptr<sdk::MobileAds> executor = sdks_->sharedAds();
  ads.initialize([link, executor](const sdk::InitializationStatus& status) {
    link.Execute(*executor, [status](AdMobHandler& self) { self.InitCompleteAction(status); });
  });
}

// The status is not examined: any completion marks the provider initialised. Both splash slots,
// MREC and full-screen, are then either requested or counted at once, so a slot that is switched
// off does not hold back the start-up's count.
void AdMobHandler::InitCompleteAction(const sdk::InitializationStatus&) {
  isInitialized = true;
  if (!AdsManager::Instance()) return;
  const AdMobData& data = Data();
  if (AdsManager::UseMrecBanner() && data.useMrectOpen)
    RequestMrectSplash(true);
  else
    CountSplash(mrecOpenCounted_);
  // The interstitial wins when both splash formats are enabled; the app-open ad is requested only
  // if the interstitial is not.
  if (AdsManager::UseInter() && data.useInterSplash) {
    RequestInterSplash(true);
  } else if (AdsManager::UseOpenAds() && data.useOpenAdSplash) {
    _HandleRequestOpenAdsSplash(true);
  } else {
    // With no full-screen splash ad to request, its step is counted here and the general preload
    // starts straight away.
    CountSplash(splashFullScreenCounted_);
    RequestAllAds();
  }
}

// Unlike Init, this releases nothing and keeps the session, so loaded ads and pending answers stay
// valid. It requests no splash slots, and RequestAllAds does nothing if it has already run since
// the last Init.
void AdMobHandler::ForceInitAgain() {
  AdsManager* facade = AdsManager::Instance();
  if (!facade || !facade->isForcedAdEnabled) return;
  if (!adsSettings) adsSettings = facade->AdsSetting();
  sdks_ = engine::app().service<sdk::Sdks>().sharedStandIns();
  sdk::MobileAds& ads = sdks_->ads();
  ads.setIosAppPauseOnBackground(true);
  if (facade->adsProvider != AdvertisingModules::AdMob) ads.disableMediationInitialization();
  const Link link = Linked();
  ads.initialize([link](const sdk::InitializationStatus&) {
    link.Dispatch([](AdMobHandler& self) {
      self.isInitialized = true;
      self.RequestAllAds();
    });
  });
}

// The flag is taken by reference, so a second call for the same slot returns before the step. Two
// slots therefore add at most 2 between one ReleaseAll and the next.
void AdMobHandler::CountSplash(bool& counted) {
  if (counted) return;
  counted = true;
  if (AdsManager* facade = AdsManager::Instance()) ++facade->stepLoadSplash;
}

void AdMobHandler::RequestAllAds() {
  if (loadAllAds) return;
  loadAllAds = true;
  const AdMobData& data = Data();
  if (AdsManager::UseOpenAds() && data.preloadAdOpen) _HandleRequestOpenAds(true);
  // The interstitial has no preload setting of its own here; UseInter() alone decides.
  if (AdsManager::UseInter()) RequestInterstitial();
  if (AdsManager::UseReward() && data.preloadReward) RequestRewardedVideo();
  if (AdsManager::UseMrecBanner() && data.preloadMrectDefault) RequestMrectDefaultAds();
  if (AdsManager::UseSmallBanner()) _HandleRequestSmallBanner(true);
}

// --- revenue ----------------------------------------------------------------------------------------

void AdMobHandler::OnAdPaid(sdk::AdValue value) { ReportRevenue(sdks_, microValue, value); }

// Static and fed only by its arguments, so it can run on an SDK thread without reading the
// handler. With the default divisor, 2,500,000 micro-units are reported as 2.5.
void AdMobHandler::ReportRevenue(const std::shared_ptr<sdk::StandIns>& sdks, float microValue,
                                 const sdk::AdValue& value) {
  if (!sdks) return;
  // In double: a float quotient would turn 1,234,567 micro-units into 1.2345670461654663.
  const double revenue = static_cast<double>(value.valueMicros) / static_cast<double>(microValue);
  sdks->attribution().logAdRevenue("admob", sdk::MediationNetwork::AdMob, value.currencyCode, revenue, {});
}

// --- teardown ---------------------------------------------------------------------------------------

void AdMobHandler::_OnDestroy() { ReleaseAll(); }

void AdMobHandler::ReleaseAll() {
  // Advanced first, so an event set off by the destroy calls below already belongs to an old
  // session.
  ++session_;
  ReleaseAd(interSplash);
  ReleaseAd(openAdSplash);
  ReleaseAd(inter);
  ReleaseAd(rewardedAd);
  ReleaseAd(openAd);
  Release(bannerSmall);
  Release(mrecOpen);
  Release(mrecDefault);
  for (SlotLoad* load : {&interSplashLoad_, &openAdSplashLoad_, &interLoad_, &rewardedLoad_, &openAdLoad_,
                         &bannerSmallLoad_, &mrecOpenLoad_, &mrecDefaultLoad_})
    load->Abandon();
  onScreen_.reset();
  teaBreak_.reset();
  // Dropping the show states also disarms WatchOpenAdSilence, which acts only while openAdShow_ is
  // still the state it was given.
  interShow_ = rewardedShow_ = interSplashShow_ = openAdSplashShow_ = openAdShow_ = nullptr;
  // Cleared so that the next Init can count its splash slots again.
  splashFullScreenCounted_ = mrecOpenCounted_ = false;
  isShowingAds = isShowingAppOpen = loadOpenAd = appPause = false;
  isShowSmallBanner = showMrecOpen = showMrecDefault = false;
}

// --- what full-screen slots share ---------------------------------------------------------------------

bool AdMobHandler::FullScreenBusy() const {
  // onScreen_ is set before show() is called, so it covers the gap until the opened event sets the
  // isShowing flags.
  if (onScreen_ || teaBreak_ || isShowingAds || isShowingAppOpen) return true;
  const GameFlowHandle* flow = GameFlowHandle::Instance();
  return flow && flow->IsWaitingAdsOpen();
}

// The null test matters: without it a null ad would equal an empty onScreen_ and pass as being on
// screen.
bool AdMobHandler::OnScreen(const sdk::FullScreenAd* ad) const { return ad && onScreen_.get() == ad; }

void AdMobHandler::MarkShown(const std::shared_ptr<sdk::FullScreenAd>& ad,
                             const std::shared_ptr<ShowState>& show) {
  // Reset in place, not replaced: the event handlers from WireEvents share this object, and a new
  // one would leave them writing to the old.
  if (show) *show = ShowState{};
  onScreen_ = ad;
}

std::shared_ptr<AdMobHandler::ShowState> AdMobHandler::WireEvents(
    const std::shared_ptr<sdk::FullScreenAd>& ad, const FullScreenEvents& events) {
  auto show = std::make_shared<ShowState>();
  const Link link = Linked();
  // The ad holds its handlers, so a shared pointer captured in them would keep the ad alive
  // through itself.
  const std::weak_ptr<sdk::FullScreenAd> weakAd = ad;
  ad->opened().subscribe([link, weakAd, show, handler = events.opened] {
    link.Dispatch([weakAd, show, handler](AdMobHandler& self) {
      // Opened and closed may come back by different roads; an opened that lands after its own
      // close would mute a game nothing is covering any more.
      if (show->ended) return;
      show->heard = true;
      (self.*handler)(weakAd.lock().get());
    });
  });
  // Builds the common ending for closed and failedToShow. State changes happen inside the work on
  // the main thread, not where the SDK raises the event.
  auto ending = [link, weakAd, show,
                 onQueue = events.endsOnManagerQueue](void (AdMobHandler::*handler)(sdk::FullScreenAd*)) {
    return [link, weakAd, show, onQueue, handler] {
      Link::Work work = [weakAd, show, handler](AdMobHandler& self) {
        show->heard = show->ended = true;
        // The lock keeps the ad alive until the handler returns, even when the handler drops the
        // slot's pointer, as OpenAdEnded does. If the ad is already gone, the handler gets null.
        std::shared_ptr<sdk::FullScreenAd> live = weakAd.lock();
        // Compared first, so a late close of an older ad cannot clear a newer one.
        if (live && self.onScreen_ == live) self.onScreen_.reset();
        (self.*handler)(live.get());
      };
      if (onQueue)
        link.Queue(std::move(work));
      else
        link.Dispatch(std::move(work));
    };
  };
  ad->closed().subscribe(ending(events.closed));
  ad->failedToShow().subscribe([failed = ending(events.failed)](const sdk::AdError&) { failed(); });
  // Captures copies and no link, so a payment is still reported after the session has ended or the
  // handler is gone.
  ad->paid().subscribe(
      [sdks = sdks_, micro = microValue](const sdk::AdValue& value) { ReportRevenue(sdks, micro, value); });
  return show;
}

}  // namespace gunsim
