// The collab frame's extra MREC: its requests, events and visibility.
#include "ads/native/admob_mrect_handle.h"

#include "ads/manager/ads_manager.h"
#include "ads/manager/unit_id_walk.h"
#include "ads/native/ad_helper.h"
#include "engine/core/time.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "sdk/sdks.h"

namespace gunsim {

void AdmobMrectHandle::_Init() {
  isLoadBanner = false;
  if (preload) RequestAds();
}

void AdmobMrectHandle::RequestAds() {
  if (isLoadBanner || load_.Busy(engine::Time::unscaledTime())) return;
  isLoadBanner = true;
  AdsManager* ads = AdsManager::Instance();
  std::optional<std::vector<std::string>> ids = ads ? ads->GetAdmobMrectKeyID(mrectType) : std::nullopt;
  if (!ids) return;  // isLoadBanner stays set until the next _Init
  _HandleRequestMrectBanner(*ids, true);
}

void AdmobMrectHandle::_HandleRequestMrectBanner(const std::vector<std::string>& keyID, bool reset) {
  ids_ = keyID;
  std::optional<UnitIdChoice> choice = ChooseUnitId(mrectBannerRetry, reset, ids_);
  if (!choice) return;  // isLoadBanner stays set
  const uint64_t walk = reset ? load_.Begin(engine::Time::unscaledTime()) : load_.Walk();
  if (mrectBanner) mrectBanner->destroy();
  sdk::MobileAds& sdk = engine::app().service<sdk::Sdks>().ads();
  const sdk::AdSize size = adaptiveBanner
                               ? sdk.currentOrientationAnchoredAdaptiveSize(sdk::AdSize::kFullWidth)
                               : sdk::AdSize::mediumRectangle();
  mrectBanner = sdk.createBanner(choice->unitId, size, 0, 0);
  const std::weak_ptr<sdk::BannerView> weakView = mrectBanner;
  const engine::Ref<AdmobMrectHandle> self = this;
  mrectBanner->loaded().subscribe([self, weakView, walk] {
    MainThreadDispatcher::Enqueue([self, weakView, walk] {
      if (AdmobMrectHandle* handle = self.get()) handle->Loaded(weakView.lock().get(), walk);
    });
  });
  mrectBanner->loadFailed().subscribe([self, weakView, walk](const sdk::LoadAdError&) {
    MainThreadDispatcher::Enqueue([self, weakView, walk] {
      if (AdmobMrectHandle* handle = self.get()) handle->Failed(weakView.lock().get(), walk);
    });
  });
  isLoadBanner = false;
  mrectBanner->paid().subscribe([](const sdk::AdValue& value) {
    MainThreadDispatcher::Enqueue([value] {
      if (AdsManager* ads = AdsManager::Instance()) ads->OnAdPaid(value);
    });
  });
  AdHelper::SetBannerPos(mrectBanner, mrec_pos, mrec_offset);
  mrectBanner->load(sdk::AdRequest{});
  mrectBanner->hide();
}

void AdmobMrectHandle::Loaded(sdk::BannerView* view, uint64_t walk) {
  if (!view || mrectBanner.get() != view) return;
  if (load_.IsCurrent(walk)) load_.End();
  if (showmrectBanner)
    _ExcuteShowBanner();
  else
    mrectBanner->hide();
}

void AdmobMrectHandle::Failed(sdk::BannerView* view, uint64_t walk) {
  if (!view || mrectBanner.get() != view || !load_.IsCurrent(walk)) return;
  if (WalkOn(mrectBannerRetry, static_cast<int>(ids_.size()))) {
    _HandleRequestMrectBanner(ids_, false);
    return;
  }
  load_.End();
  isLoadBanner = false;
  // A slot that gave up keeps no view, so a later show asks again instead of framing an empty MREC.
  mrectBanner->destroy();
  mrectBanner.reset();
}

void AdmobMrectHandle::ShowBanner() {
  showmrectBanner = true;
  if (!mrectBanner) {
    RequestAds();
    return;
  }
  AdHelper::SetBannerPos(mrectBanner, mrec_pos, mrec_offset);
  _ExcuteShowBanner();
}

void AdmobMrectHandle::_ExcuteShowBanner() {
  if (mrectBanner) mrectBanner->show();
  _onBannerShow();
}

void AdmobMrectHandle::HideBanner() {
  showmrectBanner = false;
  if (mrectBanner) mrectBanner->hide();
}

void AdmobMrectHandle::DestroyBanner() {
  showmrectBanner = false;
  if (mrectBanner) mrectBanner->destroy();
  mrectBanner.reset();
  load_.Abandon();
}

// The SDK draws the view over whatever scene comes next: it goes with its frame.
void AdmobMrectHandle::onDestroy() { DestroyBanner(); }

}  // namespace gunsim
