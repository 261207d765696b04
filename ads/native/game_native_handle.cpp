// The native slots: their wiring, the priority queue of their holders and the small banner's permission.
#include "ads/native/game_native_handle.h"

#include <algorithm>
#include <utility>

#include "ads/manager/ads_manager.h"
#include "engine/core/statics.h"
#include "framework/dispatcher/main_thread_dispatcher.h"

namespace gunsim {
namespace {
[[maybe_unused]] const bool instanceReset =
    engine::registerStaticReset([] { GameNativeHandle::instance.reset(); });
}  // namespace

void GameNativeHandle::onCreate() {
  if (instance) {
    engine::destroy(&object());
    return;
  }
  instance = this;
  ownsInstance_ = true;
  engine::dontDestroyOnLoad(&object());
}

void GameNativeHandle::onDestroy() {
  if (ownsInstance_ && instance.get() == this) instance.reset();
}

bool GameNativeHandle::UseNativeBanner() { return AdsManager::UseNative(); }

void GameNativeHandle::RequestNativeDefault() {
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestNativeAds(nativeDefault);
}

void GameNativeHandle::RequestNativeInter() {
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestNativeAds(nativeInter);
}

void GameNativeHandle::_InitNative() {
  // A second start would wire every notice twice.
  if (isInitiated) return;
  if (UseNativeBanner()) {
    collabClicked = false;
    showNativeCollabCount = 0;
    RequestNativeDefault();
    RequestNativeInter();
    const engine::Ref<GameNativeHandle> self = this;
    auto on = [self](void (*work)(GameNativeHandle&)) {
      return [self, work] {
        if (GameNativeHandle* handle = self.get()) work(*handle);
      };
    };
    if (AdmobNativePanel* panel = nativeDefault.get()) {
      panel->_OnNativeLoaded.Add(on([](GameNativeHandle& handle) {
        const engine::Ref<GameNativeHandle> ref = &handle;
        MainThreadDispatcher::Enqueue([ref] {
          if (GameNativeHandle* live = ref.get()) live->_EnqueueNative(NativePriority::Banner);
        });
      }));
      panel->_OnNativeClick.Add(on([](GameNativeHandle& handle) {
        if (AdmobNativePanel* banner = handle.nativeDefault.get()) banner->useFakeCollider = false;
        handle.RequestNativeDefault();
      }));
      panel->_OnRequireReload.Add(on([](GameNativeHandle& handle) { handle.RequestNativeDefault(); }));
    }
    if (AdmobNativePanel* panel = nativeInter.get()) {
      panel->_OnNativeClose.Add(on([](GameNativeHandle& handle) {
        handle.canShowSmallBanner = true;
        handle.ShowSmallBanner();
        if (AdsManager* ads = AdsManager::Instance()) ads->ResetInterstitialDelayTime();
        handle._DequeueNative(NativePriority::Inter);
        handle.RequestNativeInter();
      }));
    }
    if (AdmobNativePanel* panel = nativeCollab.get()) {
      panel->_OnNativeLoaded.Add(on([](GameNativeHandle& handle) {
        const engine::Ref<GameNativeHandle> ref = &handle;
        MainThreadDispatcher::Enqueue([ref] {
          GameNativeHandle* live = ref.get();
          if (!live) return;
          ++live->showNativeCollabCount;
          live->_EnqueueNative(NativePriority::Collab);
        });
      }));
      panel->_OnNativeClick.Add(on([](GameNativeHandle& handle) {
        handle.collabClicked = true;
        if (AdmobNativePanel* collab = handle.nativeCollab.get()) collab->OnClose();
      }));
      panel->_OnNativeClose.Add(on([](GameNativeHandle& handle) {
        if (std::function<void()> callback = std::exchange(handle._callbackCloseCollap, {})) callback();
        handle._DequeueNative(NativePriority::Collab);
      }));
    }
    if (AdsManager* ads = AdsManager::Instance()) {
      ads->_OnInterShowComplete.Add(on([](GameNativeHandle& handle) {
        const AdmobNativePanel* inter = handle.nativeInter.get();
        if (!inter || !inter->canShow) return;
        handle.canShowSmallBanner = false;
        handle.HideSmallBanner();
        handle._EnqueueNative(NativePriority::Inter);
      }));
    }
  }
  isInitiated = true;
}

void GameNativeHandle::AddCallbackForClickAdsCollap(std::function<void()> callbackClose) {
  _callbackCloseCollap = std::move(callbackClose);
}

void GameNativeHandle::_DelayShowCollab() {
  if (!isInitiated) return;
  MainThreadDispatcher::Enqueue(DelayShowCollab(this));
}

engine::Routine GameNativeHandle::DelayShowCollab(engine::Ref<GameNativeHandle> handle) {
  co_await engine::WaitSeconds(kCollabDelay);
  if (GameNativeHandle* live = handle.get()) live->ExcuteShowNativeCollab();
}

void GameNativeHandle::ExcuteShowNativeCollab() {
  if (!UseNativeBanner()) return;
  AdmobNativePanel* collab = nativeCollab.get();
  if (!collab) return;
  // The first collaboration native of a run has the normal click area; later ones the fake one, until
  // the player has clicked one.
  collab->useFakeCollider = !collabClicked && showNativeCollabCount > 0;
  if (collab->canShow || collab->isLoading) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestNativeAds(nativeCollab);
}

void GameNativeHandle::_EnqueueNative(NativePriority p) {
  if (std::find(nativePriorities.begin(), nativePriorities.end(), p) != nativePriorities.end()) return;
  nativePriorities.push_back(p);
  std::sort(nativePriorities.begin(), nativePriorities.end());
  _ExcuteShowNative();
}

void GameNativeHandle::SetHolderVisible(size_t index, bool visible) {
  if (index >= nativeParent.size()) return;
  if (engine::SceneObject* holder = nativeParent[index].get()) holder->setActive(visible);
}

void GameNativeHandle::_ExcuteShowNative() {
  if (nativePriorities.empty()) return;
  const size_t top = static_cast<size_t>(nativePriorities.back());
  for (size_t i = 0; i < nativeParent.size(); ++i) SetHolderVisible(i, i == top);
}

void GameNativeHandle::_DequeueNative(NativePriority p) {
  if (nativePriorities.empty()) return;
  const engine::Ref<GameNativeHandle> self = this;
  MainThreadDispatcher::Enqueue([self, p] {
    GameNativeHandle* handle = self.get();
    if (!handle) return;
    std::erase(handle->nativePriorities, p);
    handle->SetHolderVisible(static_cast<size_t>(p), false);
    handle->_ExcuteShowNative();
  });
}

void GameNativeHandle::ShowSmallBanner() {
  if (!canShowSmallBanner || !AdsManager::UseSmallBanner()) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowSmallBanner();
}

void GameNativeHandle::HideSmallBanner() {
  if (!AdsManager::UseSmallBanner()) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->HideSmallBanner();
}

}  // namespace gunsim
