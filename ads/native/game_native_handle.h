// GameNativeHandle: the native slots kept across scene loads. Three panels (the native banner, the
// collaboration native, the native after an interstitial) each sit under a holder; of the slots whose
// ad has loaded, only the one of highest priority is visible. It also decides whether the small banner
// may show: not while the after-interstitial native is up. The first instance wins.
#pragma once

#include <functional>
#include <vector>

#include "ads/native/admob_native_panel.h"
#include "ads/native/native_priority.h"
#include "engine/core/engine.h"

namespace gunsim {

class GameNativeHandle : public engine::Component {
 public:
  // Seconds of game time between a request of the collaboration native and its load.
  static constexpr float kCollabDelay = 1.618f;

  // The live handler, or null.
  static inline engine::Ref<GameNativeHandle> instance;

  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<AdmobNativePanel> nativeDefault;
  engine::Ref<AdmobNativePanel> nativeInter;
  engine::Ref<AdmobNativePanel> nativeCollab;
  // The holder of each slot, by NativePriority.
  std::vector<engine::Ref<engine::SceneObject>> nativeParent;

  // Wires the slots' notices and asks for the native banner and the after-interstitial native; once.
  void _InitNative();
  void RequestNativeDefault();
  void RequestNativeInter();
  // Run once when the collaboration native next closes.
  void AddCallbackForClickAdsCollap(std::function<void()> callbackClose);
  // Asks for a collaboration native kCollabDelay seconds from now (nothing before _InitNative).
  void _DelayShowCollab();
  void ExcuteShowNativeCollab();
  // The slot queue: a loaded slot joins, the highest one shows; a closed one leaves at the next drain.
  void _EnqueueNative(NativePriority p);
  void _ExcuteShowNative();
  void _DequeueNative(NativePriority p);
  // The small banner, as far as the native slots allow it.
  void ShowSmallBanner();
  void HideSmallBanner();
  static bool UseNativeBanner();

  bool IsInitiated() const { return isInitiated; }
  bool CanShowSmallBanner() const { return canShowSmallBanner; }
  const std::vector<NativePriority>& NativePriorities() const { return nativePriorities; }
  int ShowNativeCollabCount() const { return showNativeCollabCount; }

  void onCreate() override;
  void onDestroy() override;

 private:
  static engine::Routine DelayShowCollab(engine::Ref<GameNativeHandle> handle);
  void SetHolderVisible(size_t index, bool visible);

  int showNativeCollabCount = 0;
  bool collabClicked = false;
  bool isInitiated = false;
  std::function<void()> _callbackCloseCollap;
  std::vector<NativePriority> nativePriorities;  // sorted, no duplicates
  bool canShowSmallBanner = true;
  bool ownsInstance_ = false;
};

}  // namespace gunsim
