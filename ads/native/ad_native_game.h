// AdNativeGame: the native panel of the home screen, kept across scene loads (the first instance
// wins). A screen that wants it gives it a parent; without one it waits hidden under its own object.
#pragma once

#include "ads/native/admob_native_panel.h"
#include "engine/core/engine.h"

namespace gunsim {

class AdNativeGame : public engine::Component {
 public:
  static inline engine::Ref<AdNativeGame> instance;

  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<engine::SceneObject> nativeHomeParent;  // the holder of the home panel
  engine::Ref<AdmobNativePanel> nativeHome;

  // Logs "AdsManager RequestNativeHome" and asks the ads manager for a native ad for the panel.
  void RequestNativeHome();
  // With a parent: a fresh ad, the holder moved under it and shown; without: back home, hidden.
  void SetNativeHomeParent(engine::SceneObject* _parent);
  void ShowNativeHome(bool show);
  static bool UseNativeBanner();
  // The home native is placed on a screen.
  bool CanShow() const { return canShow; }

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  bool canShow = false;
  bool ownsInstance_ = false;
};

}  // namespace gunsim
