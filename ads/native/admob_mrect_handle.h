// AdmobMrectHandle: one of the collab frame's extra MRECs, a banner view the ad SDK draws over the
// game, with its own unit-id walk over the ids the ads manager gives for its slot. Its view shows only
// while it is wanted; the view goes with the component.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/manager/mrect_type.h"
#include "ads/manager/rectangle_position.h"
#include "ads/manager/simple_callback.h"
#include "ads/manager/slot_load.h"
#include "ads/manager/vector2_int.h"
#include "engine/core/engine.h"
#include "sdk/ads/banner_view.h"

namespace gunsim {

class AdmobMrectHandle : public engine::Component {
 public:
  // --- set in the scene ---------------------------------------------------------------------------
  MrectType mrectType = MrectType::collab_home;
  bool preload = false;         // request at _Init
  bool adaptiveBanner = false;  // the adaptive size instead of the medium rectangle
  RectanglePosition mrec_pos = RectanglePosition::Bottom;
  Vector2Int mrec_offset;

  // --- state --------------------------------------------------------------------------------------
  int mrectBannerRetry = 0;
  bool showmrectBanner = false;  // wanted on screen
  std::shared_ptr<sdk::BannerView> mrectBanner;
  bool isLoadBanner = false;     // a request is being set up (or found no ids): RequestAds waits
  SimpleCallback _onBannerShow;  // raised each time the MREC is shown

  void _Init();
  void RequestAds();
  void _HandleRequestMrectBanner(const std::vector<std::string>& keyID, bool reset);
  void ShowBanner();
  void _ExcuteShowBanner();
  void HideBanner();
  void DestroyBanner();

  void onDestroy() override;

 private:
  void Loaded(sdk::BannerView* view, uint64_t walk);
  void Failed(sdk::BannerView* view, uint64_t walk);

  std::vector<std::string> ids_;
  SlotLoad load_;
};

}  // namespace gunsim
