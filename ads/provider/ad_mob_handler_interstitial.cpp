// The provider's interstitial: its loads, its events and its show (at once, refused, or in a tea
// break). Its close and failed show come back through the ads manager's queue, so the outcome the
// caller hears is queued behind the manager's own after-interstitial hook.
#include "ads/provider/ad_mob_handler.h"

#include "ads/provider/ad_mob_handler_parts.h"

namespace gunsim {

AdMobHandler::FullScreenSlot<sdk::InterstitialAd> AdMobHandler::InterSlot() {
  return {inter,
          interDefaultRetry,
          interLoad_,
          Data().inter_keyID.key_android,
          AdMobData::inter_id_android,
          &sdk::MobileAds::loadInterstitial,
          &AdMobHandler::InterLanded,
          &AdMobHandler::NoGiveUpAction};
}

bool AdMobHandler::IsInterstitialLoaded() { return inter && inter->canShow(); }

void AdMobHandler::RequestInterstitial() { _HandleRequestInter(true, nullptr); }

void AdMobHandler::_HandleRequestInter(bool reset, std::function<void()> _onReady) {
  RequestSlot(&AdMobHandler::InterSlot, reset, std::move(_onReady));
}

void AdMobHandler::InterLanded(std::function<void()> onReady) {
  interShow_ = WireEvents(inter, {&AdMobHandler::InterOpened, &AdMobHandler::InterClosed,
                                  &AdMobHandler::InterFailed, /*endsOnManagerQueue=*/true});
  if (onReady) onReady();
  if (AdsManager* facade = AdsManager::Instance()) facade->_ExcuteInterLoadedCallBack();
}

void AdMobHandler::InterOpened(sdk::FullScreenAd*) {
  if (AdsManager* facade = AdsManager::Instance()) facade->MuteGameSound();
}

void AdMobHandler::InterClosed(sdk::FullScreenAd*) {
  isShowingAds = false;
  AdsManager* facade = AdsManager::Instance();
  if (!facade) return;
  facade->_ExcuteInterShowCompleteCallBack();
  facade->ResetInterstitialDelayTime();
  facade->OpenGameSound();
  AdsManager::ExecuteInterstitialCallback(true);
  if (Data().preloadInter) RequestInterstitial();
}

void AdMobHandler::InterFailed(sdk::FullScreenAd*) {
  isShowingAds = false;
  AdsManager* facade = AdsManager::Instance();
  if (!facade) return;
  facade->_ExcuteInterShowCompleteCallBack();
  AdsManager::ExecuteInterstitialCallback(false);
  facade->ResetInterstitialDelayTime();
  facade->OpenGameSound();
  if (Data().preloadInter) RequestInterstitial();
}

void AdMobHandler::ShowInterNow() {
  isShowingAds = true;
  MarkShown(inter, interShow_);
  inter->show();
  if (AdsManager* facade = AdsManager::Instance()) facade->ResetInterstitialDelayTime();
}

void AdMobHandler::ShowInterstitial(InterstitialCallback) {
  // One full-screen thing at a time: a request while one covers the game is a miss.
  if (FullScreenBusy()) {
    AdsManager::ExecuteInterstitialCallback(false);
  } else if (IsInterstitialLoaded()) {
    ShowInterNow();
  } else if (Data().preloadInter) {
    RequestInterstitial();
    AdsManager::ExecuteInterstitialCallback(false);
  } else if (!adsSettings || !adsSettings->useTeaBrake) {
    AdsManager::ExecuteInterstitialCallback(false);
  } else {
    StartTeaBreak(TeaBreakKind::Interstitial);
  }
}

}  // namespace gunsim
