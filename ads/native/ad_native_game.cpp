// The home screen's native panel.
#include "ads/native/ad_native_game.h"

#include "ads/manager/ads_manager.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace gunsim {
namespace {
[[maybe_unused]] const bool instanceReset =
    engine::registerStaticReset([] { AdNativeGame::instance.reset(); });
}  // namespace

void AdNativeGame::onCreate() {
  if (instance) {
    if (engine::SceneObject* holder = nativeHomeParent.get()) engine::destroy(holder);
    engine::destroy(&object());
    return;
  }
  instance = this;
  ownsInstance_ = true;
  engine::dontDestroyOnLoad(&object());
}

void AdNativeGame::onDestroy() {
  if (ownsInstance_ && instance.get() == this) instance.reset();
}

void AdNativeGame::onStart() {
  if (!ownsInstance_ || !UseNativeBanner()) return;
  if (AdmobNativePanel* panel = nativeHome.get()) {
    const engine::Ref<AdNativeGame> self = this;
    panel->_OnNativeClick.Add([self] {
      if (AdNativeGame* home = self.get()) {
        engine::logInfo("AdsManager NativeHome Click");
        home->RequestNativeHome();
      }
    });
    panel->_OnRequireReload.Add([self] {
      if (AdNativeGame* home = self.get()) home->RequestNativeHome();
    });
  }
  RequestNativeHome();
}

bool AdNativeGame::UseNativeBanner() { return AdsManager::UseNative(); }

void AdNativeGame::RequestNativeHome() {
  engine::logInfo("AdsManager RequestNativeHome");
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestNativeAds(nativeHome);
}

void AdNativeGame::SetNativeHomeParent(engine::SceneObject* _parent) {
  engine::SceneObject* holder = nativeHomeParent.get();
  if (_parent) {
    RequestNativeHome();
    if (holder) holder->setParent(_parent);
    canShow = true;
    ShowNativeHome(true);
  } else {
    if (holder) holder->setParent(&object());
    canShow = false;
    ShowNativeHome(false);
  }
}

void AdNativeGame::ShowNativeHome(bool show) {
  if (engine::SceneObject* holder = nativeHomeParent.get()) holder->setActive(show);
}

}  // namespace gunsim
