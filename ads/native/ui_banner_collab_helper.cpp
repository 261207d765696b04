// The collab frame's screen helper.
#include "ads/native/ui_banner_collab_helper.h"

#include "ads/native/ad_banner_fake_collab.h"

namespace gunsim {

void UIBannerCollabHelper::onEnable() {
  if (AdBannerFakeCollab* frame = AdBannerFakeCollab::Instance()) frame->_HideBanner();
}

}  // namespace gunsim
