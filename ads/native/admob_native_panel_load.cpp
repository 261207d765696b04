// The native panel's loads: the unit-id walk through a loader per id, one walk at a time, with the
// SDK's answers brought to the main thread before they touch the panel.
#include "ads/manager/ads_manager.h"
#include "ads/manager/unit_id_walk.h"
#include "ads/native/admob_native_panel.h"
#include "engine/core/time.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "sdk/sdks.h"

namespace gunsim {

void AdmobNativePanel::_HandleRequestNativeAds(const std::vector<std::string>& _ID, bool reset) {
  const double now = engine::Time::unscaledTime();
  if (load_.Busy(now)) return;  // one load at a time; its ad is the fresh one asked for
  isLoading = true;
  ids_ = _ID;
  if (reset) currentNativeRetry = 0;
  StartLoad(load_.Begin(now));
}

void AdmobNativePanel::StartLoad(uint64_t walk) {
  std::optional<UnitIdChoice> choice = ChooseUnitId(currentNativeRetry, false, ids_);
  if (!choice) {
    load_.End();  // isLoading stays set until the next request
    return;
  }
  std::shared_ptr<sdk::MobileAds> ads = engine::app().service<sdk::Sdks>().sharedStandIns()->sharedAds();
  loader_ = ads->createNativeLoader(choice->unitId);
  const engine::Ref<AdmobNativePanel> self = this;
  // The SDK weakly: its ads hold their loader, and a loader that held the SDK would keep it for good.
  const std::weak_ptr<sdk::MobileAds> weakAds = ads;
  loader_->loaded().subscribe([self, walk, weakAds](std::shared_ptr<sdk::NativeAd> ad) {
    std::shared_ptr<sdk::MobileAds> sdk = weakAds.lock();
    if (!sdk) return;
    sdk->runOnMainThread([self, walk, ad] {
      if (AdmobNativePanel* panel = self.get())
        panel->LoadAnswered(walk, ad);
      else if (ad)
        ad->destroy();
    });
  });
  loader_->failed().subscribe([self, walk](const sdk::LoadAdError&) {
    MainThreadDispatcher::Enqueue([self, walk] {
      if (AdmobNativePanel* panel = self.get()) panel->LoadFailed(walk);
    });
  });
  loader_->clicked().subscribe([self] {
    MainThreadDispatcher::Enqueue([self] {
      AdmobNativePanel* panel = self.get();
      if (!panel) return;
      panel->OnClick();
      if (AdsManager* facade = AdsManager::Instance()) facade->ResetInterstitialDelayTime();
    });
  });
  loader_->load(sdk::AdRequest{});
}

void AdmobNativePanel::LoadAnswered(uint64_t walk, std::shared_ptr<sdk::NativeAd> ad) {
  if (!load_.IsCurrent(walk) || !ad) {
    if (ad) ad->destroy();  // an abandoned walk's ad: nobody shows it
    return;
  }
  load_.End();
  SetNativeAds(std::move(ad));
  OnLoaded();
  isLoading = false;
}

void AdmobNativePanel::LoadFailed(uint64_t walk) {
  if (!load_.IsCurrent(walk)) return;
  if (WalkOn(currentNativeRetry, static_cast<int>(ids_.size()))) {
    StartLoad(walk);
    return;
  }
  load_.End();
  isLoading = false;
}

}  // namespace gunsim
