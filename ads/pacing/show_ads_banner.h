// ShowAdsBanner: keeps the collaboration native coming back. It asks GameNativeHandle for one at its
// first frame; after each one closes, the next is asked for once TimeAutoShowAdsCollap seconds of
// scaled time have passed without a press (the one right after the first close comes at once). The
// native slots must have started before its first frame (the start-up starts them before the game's
// first scene with triggers loads): a request they do not take is never answered by a close, and the
// timer then waits for good.
#pragma once

#include "ads/pacing/kept_trigger.h"

namespace gunsim {

class ShowAdsBanner : public KeptTrigger<ShowAdsBanner> {
 public:
  // Idle seconds before the next collaboration native.
  float TimeAutoShowAdsCollap = 20;

  // Hands the native handler the close action and asks it for a collaboration native.
  void ShowbannerCallap();

  // A collaboration native is asked for or on screen; the countdown stands still.
  bool IsWaitingForCollab() const { return isContinueCaculator; }
  float SecondsToNextCollab() const { return timeDelayShow; }

  void onStart() override;
  void onUpdate() override;

 private:
  float timeDelayShow = 20;
  bool isShowAdsCollap = true;
  bool isContinueCaculator = false;
};

}  // namespace gunsim
