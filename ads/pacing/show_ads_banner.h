// ShowAdsBanner: keeps the collaboration native coming back. It asks GameNativeHandle for one at its
// first frame; after each one closes, the next is asked for once TimeAutoShowAdsCollap seconds of
// scaled time have passed without a press (the one right after the first close comes at once). A
// request made before the native slots have started waits for them.
#pragma once

#include "ads/pacing/kept_trigger.h"

namespace gunsim {

class ShowAdsBanner : public KeptTrigger<ShowAdsBanner> {
 public:
  // Idle seconds before the next collaboration native.
  float TimeAutoShowAdsCollap = 20;

  // Hands the native handler the close action and asks it for a collaboration native; before the
  // handler has started its slots, the request is kept and made again at the next frame.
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
  bool handedOver_ = true;  // the last request reached started native slots
};

}  // namespace gunsim
