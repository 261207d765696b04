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
  // A request made before the native slots started would be dropped and no close would ever come, so
  // it is made again each frame until the slots take it.
  if (!handedOver_) ShowbannerCallap();
  if (engine::Input::current().pointerDown()) timeDelayShow = TimeAutoShowAdsCollap;
  if (isContinueCaculator) return;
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
  handedOver_ = natives && natives->IsInitiated();
  if (!natives)
    WarnMissingOnce("ShowAdsBanner: no GameNativeHandle; no collaboration native is asked for yet");
  if (!handedOver_) return;
  const engine::Ref<ShowAdsBanner> self = this;
  natives->AddCallbackForClickAdsCollap([self] {
    ShowAdsBanner* timer = self.get();
    if (!timer) return;
    timer->isContinueCaculator = false;
    timer->timeDelayShow = timer->TimeAutoShowAdsCollap;
  });
  natives->_DelayShowCollab();
}

}  // namespace gunsim
