// The provider's app-open ad for returns to the foreground: shown at once when preloaded (or when one
// loaded after an earlier wait had ended), otherwise loaded behind the start-up conductor's foreground
// wait. It leaves the volume alone; its close or failed show puts the time scale back to 1.
#include "ads/provider/ad_mob_handler.h"

#include "ads/provider/ad_mob_handler_parts.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "shell/flow/game_flow_handle.h"

namespace gunsim {

AdMobHandler::FullScreenSlot<sdk::AppOpenAd> AdMobHandler::OpenAdSlot() {
  return {openAd,
          openAdsRetry,
          openAdLoad_,
          Data().openad_keyID.key_android,
          AdMobData::openad_id_android,
          &sdk::MobileAds::loadAppOpen,
          &AdMobHandler::OpenAdLanded,
          &AdMobHandler::OpenAdGaveUp};
}

void AdMobHandler::_HandleRequestOpenAds(bool reset) {
  RequestSlot(&AdMobHandler::OpenAdSlot, reset, nullptr);
}

void AdMobHandler::OpenAdLanded(std::function<void()> onReady) {
  openAdShow_ = WireEvents(openAd, {&AdMobHandler::OpenAdOpened, &AdMobHandler::OpenAdEnded,
                                    &AdMobHandler::OpenAdEnded, /*endsOnManagerQueue=*/false});
  if (onReady) onReady();
}

void AdMobHandler::OpenAdGaveUp() { loadOpenAd = false; }

void AdMobHandler::OpenAdOpened(sdk::FullScreenAd*) { isShowingAppOpen = true; }

// Closed and failed to show end the same way: the ad is spent.
void AdMobHandler::OpenAdEnded(sdk::FullScreenAd* ad) {
  if (openAd && openAd.get() == ad) {
    openAd->destroy();
    openAd.reset();
  }
  loadOpenAd = false;
  isShowingAppOpen = false;
  engine::Time::setTimeScale(1);
  if (Data().preloadAdOpen) _HandleRequestOpenAds(true);
}

bool AdMobHandler::IsOpenAdsReady() { return openAd && openAd->canShow(); }

void AdMobHandler::ShowOpenAds() {
  if (IsOpenAdsReady()) {
    MarkShown(openAd, openAdShow_);
    openAd->show();
    if (AdsManager* facade = AdsManager::Instance()) facade->ResetInterstitialDelayTime();
    MainThreadDispatcher::Enqueue(WatchOpenAdSilence(Linked(), openAdShow_));
    return;
  }
  if (SystemLogs()) engine::logInfo("[AdsManager]: Show openAds failed!");
  if (Data().preloadAdOpen) _HandleRequestOpenAds(true);
}

engine::Routine AdMobHandler::WatchOpenAdSilence(Link link, std::shared_ptr<ShowState> show) {
  co_await engine::WaitRealSeconds(kOpenAdSilenceSeconds);
  link.Bind([show](AdMobHandler& self) {
    if (!show || show->heard || self.openAdShow_ != show || !self.OnScreen(self.openAd.get())) return;
    // The foreground wait stopped the game for this ad; nothing has come of it, so the game goes on.
    engine::logWarning(
        "[AdsManager]: The app-open ad gave no answer within 5 s; the game goes on without it.");
    show->heard = show->ended = true;
    self.onScreen_.reset();
    if (AdsManager* facade = AdsManager::Instance()) facade->OpenGameSound();
    self.OpenAdEnded(self.openAd.get());
  })();
}

void AdMobHandler::OnAppStateChanged(sdk::AppState state) {
  if (state == sdk::AppState::Background) {
    appPause = true;
    return;
  }
  if (!appPause) return;
  appPause = false;
  // Nothing stacks on the start-up screen, another full-screen ad or a wait.
  if (!GameFlowHandle::gameLoaded || FullScreenBusy() || !AdsManager::UseOpenAds()) return;
  // An ad that finished loading after an earlier wait had ended is shown like a preloaded one.
  if (Data().preloadAdOpen || IsOpenAdsReady()) {
    ShowOpenAds();
    return;
  }
  if (loadOpenAd && openAdLoad_.Busy(Now())) return;  // the ad of an earlier return is still loading
  GameFlowHandle* flow = GameFlowHandle::Instance();
  if (!flow) {
    engine::logWarning("[AdsManager]: No GameFlowHandle for the foreground wait; no app-open ad is shown.");
    return;
  }
  loadOpenAd = true;
  flow->WaitAdsOpen();
  _HandleRequestOpenAds(true);
}

}  // namespace gunsim
