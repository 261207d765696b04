// The provider's rewarded ad: its loads, its events and its show (at once, refused, or in a tea
// break). The earned reward is the one true outcome; a close without it reports nothing.
#include "ads/provider/ad_mob_handler.h"

#include "ads/provider/ad_mob_handler_parts.h"

namespace gunsim {

AdMobHandler::FullScreenSlot<sdk::RewardedAd> AdMobHandler::RewardedSlot() {
  // Giving up triggers no action here, so a tea break waiting on this load learns of it only when
  // its own wait runs out.
  return {rewardedAd,
          rewardDefaultRetry,
          rewardedLoad_,
          Data().reward_keyID.key_android,
          AdMobData::reward_id_android,
          &sdk::MobileAds::loadRewarded,
          &AdMobHandler::RewardedLanded,
          &AdMobHandler::NoGiveUpAction};
}

bool AdMobHandler::IsRewardedVideoLoaded() { return rewardedAd && rewardedAd->canShow(); }

void AdMobHandler::RequestRewardedVideo() { _HandleRequestRewardVideo(true, nullptr); }

// If a load is already under way, _onReady is handed to that load; if the current ad is on screen,
// the request and its action are dropped.
void AdMobHandler::_HandleRequestRewardVideo(bool reset, std::function<void()> _onReady) {
  RequestSlot(&AdMobHandler::RewardedSlot, reset, std::move(_onReady));
}

void AdMobHandler::RewardedLanded(std::function<void()> onReady) {
  // Must come before onReady: a tea break's action shows the ad at once, and ShowRewardedNow needs
  // the handlers and rewardedShow_ in place.
  rewardedShow_ = WireEvents(rewardedAd, {&AdMobHandler::RewardedOpened, &AdMobHandler::RewardedClosed,
                                          &AdMobHandler::RewardedFailed, /*endsOnManagerQueue=*/false});
  if (onReady) onReady();
}

void AdMobHandler::RewardedOpened(sdk::FullScreenAd*) {
  if (AdsManager* facade = AdsManager::Instance()) facade->MuteGameSound();
}

void AdMobHandler::RewardedClosed(sdk::FullScreenAd*) {
  isShowingAds = false;
  if (Data().preloadReward) RequestRewardedVideo();
  if (AdsManager* facade = AdsManager::Instance()) {
    facade->ResetInterstitialDelayTime();
    facade->OpenGameSound();
  }
}

void AdMobHandler::RewardedFailed(sdk::FullScreenAd* ad) {
  // The close work runs first, so isShowingAds is already false when the caller hears of the miss.
  RewardedClosed(ad);
  AdsManager::ExecuteRewardVideoCallback(false);
}

void AdMobHandler::RewardEarned() { AdsManager::ExecuteRewardVideoCallback(true); }

void AdMobHandler::ShowRewardedNow() {
  isShowingAds = true;
  MarkShown(rewardedAd, rewardedShow_);
  const Link link = Linked();
  // The reward goes through the dispatcher, so it is reported on the main thread, and only while
  // this handler is in the same session. Its amount is ignored.
  rewardedAd->show(
      [link](const sdk::Reward&) { link.Dispatch([](AdMobHandler& self) { self.RewardEarned(); }); });
}

// The callback argument is unused; outcomes go out through AdsManager::ExecuteRewardVideoCallback.
void AdMobHandler::ShowRewardedVideo(RewardedVideoCallback) {
  if (FullScreenBusy()) {
    AdsManager::ExecuteRewardVideoCallback(false);
  } else if (IsRewardedVideoLoaded()) {
    ShowRewardedNow();
  } else if (Data().preloadReward) {
    // The load started here serves a later call; this one is answered false straight away.
    RequestRewardedVideo();
    AdsManager::ExecuteRewardVideoCallback(false);
  } else if (!adsSettings || !adsSettings->useTeaBrake) {
    AdsManager::ExecuteRewardVideoCallback(false);
  } else {
    StartTeaBreak(TeaBreakKind::Rewarded);
  }
}

}  // namespace gunsim
