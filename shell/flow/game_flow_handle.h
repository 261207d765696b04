// GameFlowHandle: the start-up conductor, one instance kept across scene loads. Its class-wide
// gameLoaded flag lives in GameFlowState, below the ads manager that reads it.
//
// The start-up (game_flow_startup.cpp) runs from its first frame in the first scene: it prepares the player
// record, starts ad-revenue tracking and the analytics service, gathers consent and, when consent allows,
// starts the ads, moving the loading overlay's bar at every step; it then waits for the splash ads, shows
// one, loads "SplashScene" in the background and marks the game loaded. Afterwards, once per launch, it asks
// for consent again when ads were not allowed at start, and it starts the native slots once the ads
// have started. It holds the foreground wait that covers the
// load of an app-open ad when the player comes back to the game (game_flow_handle_ads_open.cpp), and
// saves the player record when the app goes to the background and when it quits
// (game_flow_handle_save.cpp).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "engine/tween/tween_handle.h"
#include "framework/singleton/singleton.h"
#include "sdk/ads/ad_types.h"
#include "sdk/common/event.h"
#include "shell/constants/game_flow_state.h"

namespace sdk {
class MobileAds;
}

namespace gunsim {

class GameFlowHandle : public PersistentSingleton<GameFlowHandle>, public GameFlowState {
 public:
  // --- the start-up ---------------------------------------------------------------------------------
  // Seconds of the "Ads Manager initialize..." bar move, and the longest splash wait.
  float timeWaitInterOpen = 15;
  // Scene set-up: the first scene sets it, so that the start-up runs from the first frame; elsewhere
  // (a scene played on its own, a test of the foreground wait) the conductor only serves the run.
  bool runStartUp = false;
  // Consent allowed ads at start, or the late consent retry has been started.
  bool isAcceptUMP = false;
  // DOInitSDK has run to its end.
  bool completeInit = false;
  // The splash wait is running, and the time it has counted.
  bool isLoadingSplash = false;
  float timeWaitSplashCount = 0;

  // The start-up routine, started at the first frame.
  engine::Routine DOInitSDK();
  // The finishing routine, started when the splash wait ends: the splash ad, then "SplashScene".
  engine::Routine _InitComplete();

  // --- the foreground wait --------------------------------------------------------------------------
  // Seconds the foreground wait watches for an app-open ad; its overlay hides itself 2 s later.
  float adsOpenWaitTime = 4;

  // The foreground wait: the overlay "Loading... please wait!" for adsOpenWaitTime + 2 s of scaled
  // time, and the app-open ad shown (time scale 0) as soon as the ads manager has one ready within the
  // first adsOpenWaitTime seconds. One wait shows at most one ad.
  void WaitAdsOpen();
  // Sets the time scale back to 1.
  void ShowAdsOpenDone();
  // The foreground wait's overlay is up and no ad has been shown from it yet.
  bool IsWaitingAdsOpen() const;

  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  void onApplicationQuit() override;

 private:
  void SplashWaitStep();
  void LateConsentRetryStep();
  // Starts the native slots once the game has loaded and the ads have started.
  void NativeStartStep();
  // Saving the player record when the app goes to the background.
  void SubscribeAppState();
  void UnsubscribeAppState();

  // The pause between the first start-up steps, made once and reused.
  const engine::WaitSeconds waitForSeconds{0.1};
  // The late retry's one action: start the ads with the consent just given.
  std::function<void()> startAdsLate_;
  bool nativesStarted_ = false;
  std::shared_ptr<sdk::MobileAds> appStateSource_;
  sdk::SubscriptionId appStateSubscription_ = 0;

  engine::TweenHandle adsOpenWait_;
  double adsOpenWaitEnd_ = -1;  // scaled time at which the wait's overlay hides itself
};

}  // namespace gunsim
