// ShowAdsInGamePlay: asks for an interstitial after ScStatic::TimeShowAdsWhenUserNotClickScreen
// seconds (30) of scaled time without the player lifting a finger. The timer stands still while a
// full-screen ad holds the time scale at 0.
#pragma once

#include "ads/pacing/kept_trigger.h"

namespace gunsim {

class ShowAdsInGamePlay : public KeptTrigger<ShowAdsInGamePlay> {
 public:
  // Asks the ads manager for an interstitial: a shown one restarts the timer, a refused one halves it.
  void ShowAdsInter();

  // Seconds since the last pointer release (or since the timer last restarted).
  float TimeCheckSeconds() const { return TimeCheck; }

  void onUpdate() override;

 private:
  float TimeCheck = 0;
  bool isShowAds = false;  // kept as the scene sets it; no step reads it
};

}  // namespace gunsim
