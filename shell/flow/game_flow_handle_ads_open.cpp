// The start-up conductor's foreground wait for an app-open ad.
#include "ads/manager/ads_manager.h"
#include "ads/overlay/ads_loading.h"
#include "engine/core/time.h"
#include "engine/tween/tween_factory.h"
#include "shell/flow/game_flow_handle.h"

namespace gunsim {

void GameFlowHandle::WaitAdsOpen() {
  const engine::Ref<AdsManager> adsManager = AdsManager::Instance();
  AdsLoading::ShowLoading("Loading... please wait!", adsOpenWaitTime + 2, true, false);
  adsOpenWaitEnd_ = engine::Time::time() + adsOpenWaitTime + 2;
  adsOpenWait_.kill();
  const engine::Ref<GameFlowHandle> self = this;
  // Counts scaled time: while the ad it shows holds the time scale at 0 the wait stands still.
  adsOpenWait_ = engine::tweenNumber(0, adsOpenWaitTime, adsOpenWaitTime, [](float) {})
                     .setTarget(*this)
                     .onUpdate([self, adsManager] {
                       GameFlowHandle* flow = self.get();
                       AdsManager* ads = adsManager.get();
                       if (!flow || !ads || !ads->IsOpenAdsReady(ads->adsProvider)) return;
                       AdsLoading::HideLoading();
                       engine::Time::setTimeScale(0);
                       flow->adsOpenWaitEnd_ = -1;
                       flow->adsOpenWait_.kill();  // one return to the game shows one ad at most
                       ads->ShowOpenAds(ads->adsProvider);
                     });
}

void GameFlowHandle::ShowAdsOpenDone() { engine::Time::setTimeScale(1); }

bool GameFlowHandle::IsWaitingAdsOpen() const { return adsOpenWaitEnd_ > engine::Time::time(); }

}  // namespace gunsim
