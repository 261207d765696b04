// GameFlowHandle: the start-up conductor, one instance kept across scene loads. Its class-wide
// gameLoaded flag lives in GameFlowState, below the ads manager that reads it. It holds the foreground
// wait that covers the load of an app-open ad when the player comes back to the game; the start-up
// sequence grows here.
#pragma once

#include "engine/tween/tween_handle.h"
#include "framework/singleton/singleton.h"
#include "shell/constants/game_flow_state.h"

namespace gunsim {

class GameFlowHandle : public PersistentSingleton<GameFlowHandle>, public GameFlowState {
 public:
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

 private:
  engine::TweenHandle adsOpenWait_;
  double adsOpenWaitEnd_ = -1;  // scaled time at which the wait's overlay hides itself
};

}  // namespace gunsim
