// The collaboration timer.
#include "ads/pacing/show_ads_banner.h"

#include "ads/native/game_native_handle.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace gunsim {

void ShowAdsBanner::onStart() {
  isContinueCaculator = true;
  timeDelayShow = TimeAutoShowAdsCollap;
  ShowbannerCallap();
}

void ShowAdsBanner::onUpdate() {
  // This stands before the early return, so a press restores the full delay even while the
  // countdown stands still.
  if (engine::Input::current().pointerDown()) timeDelayShow = TimeAutoShowAdsCollap;
  if (isContinueCaculator) return;
  // The flag starts out true, so the first update after the first close asks at once. Later it is
  // set only when the countdown runs out, and the request follows one update later.
  if (isShowAdsCollap) {
    isShowAdsCollap = false;
    isContinueCaculator = true;
    ShowbannerCallap();
  }
  timeDelayShow -= float(engine::Time::deltaTime());
  if (timeDelayShow <= 0) {
    isShowAdsCollap = true;
    timeDelayShow = TimeAutoShowAdsCollap;
  }
}

void ShowAdsBanner::ShowbannerCallap() {
  GameNativeHandle* natives = GameNativeHandle::instance.get();
  if (!natives) {
    // Without the native handler no collaboration native ever closes, so the timer waits for good.
    WarnMissingOnce("ShowAdsBanner: no GameNativeHandle; no collaboration native is asked for");
    return;
  }
  const engine::Ref<ShowAdsBanner> self = this;
  // The close action is handed over before the request, so it is in place when the native closes.
  // It alone restarts the countdown.
  natives->AddCallbackForClickAdsCollap([self] {
    ShowAdsBanner* timer = self.get();
    if (!timer) return;
    timer->isContinueCaculator = false;
    timer->timeDelayShow = timer->TimeAutoShowAdsCollap;
  });
  natives->_DelayShowCollab();
}

}  // namespace gunsim
