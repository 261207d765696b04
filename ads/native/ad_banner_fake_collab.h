// AdBannerFakeCollab: the collab frame of a scene: a background and a close button around one of two
// extra MRECs, the home screen's or the game's. One per scene (later duplicates remove themselves).
#pragma once

#include "ads/native/admob_mrect_handle.h"
#include "engine/core/engine.h"
#include "framework/singleton/singleton.h"

namespace engine {
class Button;
}  // namespace engine

namespace gunsim {

class AdBannerFakeCollab : public Singleton<AdBannerFakeCollab> {
 public:
  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<AdmobMrectHandle> homeBanner;
  engine::Ref<AdmobMrectHandle> gameBanner;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::SceneObject> backGround;  // drawn behind the MREC
  bool useHome = false;

  // Shows the home screen's MREC (or the game's) in the frame, hiding the other one first.
  void _ShowBanner(bool _useHome);
  // Hides the frame and its MREC.
  void _HideBanner();
  void OnCloseClick() { _HideBanner(); }
  static bool UseMrecBanner();
  // The MREC last shown, if any.
  AdmobMrectHandle* CurrentMrect() const { return currentMrect.get(); }

  void onStart() override;

 private:
  void SetBackground(bool visible);

  engine::Ref<AdmobMrectHandle> currentMrect;
};

}  // namespace gunsim
