// The collab frame around an extra MREC.
#include "ads/native/ad_banner_fake_collab.h"

#include "ads/manager/ads_manager.h"
#include "engine/ui/button.h"

namespace gunsim {

bool AdBannerFakeCollab::UseMrecBanner() { return AdsManager::UseMrecBanner(); }

void AdBannerFakeCollab::onStart() {
  if (engine::Button* button = closeBtn.get()) {
    // Clears earlier listeners so that one click runs OnCloseClick once.
    button->onClick().removeAllListeners();
    button->onClick().addListener(this, [this] { OnCloseClick(); });
  }
  if (!UseMrecBanner()) return;
  const engine::Ref<AdBannerFakeCollab> self = this;
  for (const engine::Ref<AdmobMrectHandle>& handle : {homeBanner, gameBanner}) {
    AdmobMrectHandle* mrec = handle.get();
    if (!mrec) continue;
    mrec->_Init();
    // The frame is looked up again when the banner shows, so a callback that finds it gone does
    // nothing.
    mrec->_onBannerShow.Add([self] {
      if (AdBannerFakeCollab* frame = self.get()) frame->SetBackground(true);
    });
  }
}

void AdBannerFakeCollab::SetBackground(bool visible) {
  if (engine::SceneObject* background = backGround.get()) background->setActive(visible);
}

void AdBannerFakeCollab::_ShowBanner(bool _useHome) {
  if (!UseMrecBanner()) return;
  // Runs before currentMrect is reassigned, while it still points to the old banner. Going from
  // home to game hides the home banner and the background, which returns once the game banner
  // reports that it is shown.
  if (_useHome != useHome && currentMrect) {
    SetBackground(false);
    currentMrect->HideBanner();
  }
  useHome = _useHome;
  currentMrect = useHome ? homeBanner : gameBanner;
  if (AdmobMrectHandle* mrec = currentMrect.get()) mrec->ShowBanner();
}

void AdBannerFakeCollab::_HideBanner() {
  SetBackground(false);
  if (AdmobMrectHandle* mrec = currentMrect.get()) mrec->HideBanner();
}

}  // namespace gunsim
