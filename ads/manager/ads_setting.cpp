// The ads settings asset and its MREC unit-id lookup.
#include "ads/manager/ads_setting.h"

namespace gunsim {

std::optional<std::vector<std::string>> AdsSetting::GetMrectKeyID(MrectType type) const {
  if (!isDebug && !adMobContainer.mrect_extras.empty()) {
    for (const AbmobMrectGroup& group : adMobContainer.mrect_extras)
      if (group.type == type) return group.adsKeyID.key_android;
    return std::nullopt;
  }
  return std::vector<std::string>{AdMobData::banner_id_android};
}

}  // namespace gunsim
