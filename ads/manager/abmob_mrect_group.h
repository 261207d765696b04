// AbmobMrectGroup: the unit ids of one extra MREC slot.
#pragma once

#include "ads/manager/ads_setting_key_id.h"
#include "ads/manager/mrect_type.h"
#include "framework/records/record_fields.h"

namespace gunsim {

struct AbmobMrectGroup {
  MrectType type = MrectType::collab_home;
  AdsSettingKeyID adsKeyID;
};
GUNSIM_RECORD(AbmobMrectGroup, type, adsKeyID)

}  // namespace gunsim
