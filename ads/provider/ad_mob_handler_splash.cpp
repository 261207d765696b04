// The provider's splash full-screen ads: the splash interstitial or, when that is not asked for, the
// splash app-open ad. Each ends its one request by adding a step to the start-up's count and starting
// the general preload; the start-up shows one of them once.
#include "ads/provider/ad_mob_handler.h"

#include "ads/provider/ad_mob_handler_parts.h"

namespace gunsim {

// --- splash interstitial ------------------------------------------------------------------------------

AdMobHandler::FullScreenSlot<sdk::InterstitialAd> AdMobHandler::InterSplashSlot() {
  return {interSplash,
          interSplashRetry,
          interSplashLoad_,
          Data().inter_splash_keyID.key_android,
          AdMobData::inter_id_android,
          &sdk::MobileAds::loadInterstitial,
          &AdMobHandler::InterSplashLanded,
          &AdMobHandler::InterSplashGaveUp};
}

void AdMobHandler::RequestInterSplash(bool reset) {
  RequestSlot(&AdMobHandler::InterSplashSlot, reset, nullptr);
}

void AdMobHandler::InterSplashLanded(std::function<void()>) {
  // Both splash formats pass this same flag, so together they add one step to the count, whichever
  // of them ends first.
  CountSplash(splashFullScreenCounted_);
  RequestAllAds();
  interSplashShow_ =
      WireEvents(interSplash, {&AdMobHandler::SplashOpened, &AdMobHandler::InterSplashClosed,
                               &AdMobHandler::InterSplashFailed, /*endsOnManagerQueue=*/false});
}

// Does the same count and preload as a landed ad. Without it, a splash with no fill would leave
// the start-up's count short and the general preload unstarted.
void AdMobHandler::InterSplashGaveUp() {
  CountSplash(splashFullScreenCounted_);
  RequestAllAds();
}

void AdMobHandler::SplashOpened(sdk::FullScreenAd*) {
  if (AdsManager* facade = AdsManager::Instance()) facade->MuteGameSound();
}

// Borrows the failure handler for the shared clean-up, the delay reset and the sound, then clears
// the showing flag.
void AdMobHandler::InterSplashClosed(sdk::FullScreenAd* ad) {
  InterSplashFailed(ad);
  isShowingAds = false;
}

void AdMobHandler::InterSplashFailed(sdk::FullScreenAd*) {
  if (AdsManager* facade = AdsManager::Instance()) {
    facade->ResetInterstitialDelayTime();
    facade->OpenGameSound();
  }
}

bool AdMobHandler::IsInterstitialSplashLoaded() {
  // Readiness also depends on the setting: with useInterSplash off this is false even when a
  // loaded ad is held.
  return Data().useInterSplash && interSplash && interSplash->canShow();
}

void AdMobHandler::ShowInterSplash() {
  // Returns silently: no outcome is reported to the caller when the ad is missing, cannot show, or
  // another full-screen ad is up.
  if (!interSplash || !interSplash->canShow() || FullScreenBusy()) return;
  // The show is marked before the SDK is asked, so its events find the state already set.
  MarkShown(interSplash, interSplashShow_);
  interSplash->show();
}

// --- splash app-open ad -------------------------------------------------------------------------------

AdMobHandler::FullScreenSlot<sdk::AppOpenAd> AdMobHandler::OpenAdSplashSlot() {
  // Differs from the interstitial slot in ad type and loader, but ends the same way through the
  // shared count and preload.
  return {openAdSplash,
          openAdsSplashRetry,
          openAdSplashLoad_,
          Data().openad_splash_keyID.key_android,
          AdMobData::openad_id_android,
          &sdk::MobileAds::loadAppOpen,
          &AdMobHandler::OpenAdSplashLanded,
          &AdMobHandler::OpenAdSplashGaveUp};
}

void AdMobHandler::_HandleRequestOpenAdsSplash(bool reset) {
  RequestSlot(&AdMobHandler::OpenAdSplashSlot, reset, nullptr);
}

void AdMobHandler::OpenAdSplashLanded(std::function<void()>) {
  CountSplash(splashFullScreenCounted_);
  RequestAllAds();
  openAdSplashShow_ =
      WireEvents(openAdSplash, {&AdMobHandler::OpenAdSplashOpened, &AdMobHandler::OpenAdSplashClosed,
                                &AdMobHandler::OpenAdSplashFailed, /*endsOnManagerQueue=*/false});
}

void AdMobHandler::OpenAdSplashGaveUp() { InterSplashGaveUp(); }

void AdMobHandler::OpenAdSplashOpened(sdk::FullScreenAd* ad) {
  // Set by the opened event rather than by ShowOpenAdSplash, so a show that fails before opening
  // leaves it false.
  isShowingAppOpen = true;
  SplashOpened(ad);
}

void AdMobHandler::OpenAdSplashClosed(sdk::FullScreenAd* ad) {
  // Releases the ad first. The raw pointer may dangle after this call and is not used again below.
  OpenAdSplashFailed(ad);
  isShowingAppOpen = false;
  if (AdsManager* facade = AdsManager::Instance()) {
    facade->OpenGameSound();
    facade->ResetInterstitialDelayTime();
  }
}

// A failed show only releases the ad: it never opened, so nothing was muted.
void AdMobHandler::OpenAdSplashFailed(sdk::FullScreenAd* ad) {
  // Only the ad that sent the event is released. An event from an earlier ad, arriving after a new
  // one has landed, must not destroy the new one.
  if (openAdSplash && openAdSplash.get() == ad) {
    openAdSplash->destroy();
    openAdSplash.reset();
  }
}

bool AdMobHandler::IsOpenAdsSplashLoaded() {
  // As with the splash interstitial, the setting, a held ad and the SDK's canShow must all agree.
  return Data().useOpenAdSplash && openAdSplash && openAdSplash->canShow();
}

void AdMobHandler::ShowOpenAdSplash() {
  // FullScreenBusy keeps this ad from opening over another full-screen one; the loaded ad stays in
  // the slot.
  if (!openAdSplash || !openAdSplash->canShow() || FullScreenBusy()) return;
  MarkShown(openAdSplash, openAdSplashShow_);
  openAdSplash->show();
}

}  // namespace gunsim
