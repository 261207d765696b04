// The default MREC's screen helper.
#include "ads/native/ui_mrec_default_helper.h"

#include "ads/manager/ads_manager.h"

namespace gunsim {

void UIMrecDefaultHelper::onEnable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowMrectDefault(RectanglePosition::None, {0, 0});
}

void UIMrecDefaultHelper::onDisable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideMrectDefault();
}

}  // namespace gunsim
