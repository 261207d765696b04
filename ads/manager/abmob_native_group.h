// AbmobNativeGroup: the unit ids of one kind of native-ad panel, and whether that kind loads at all.
#pragma once

#include "ads/manager/admob_native_type.h"
#include "ads/manager/ads_setting_key_id.h"
#include "framework/records/record_fields.h"

namespace gunsim {

struct AbmobNativeGroup {
  AdmobNativeType type = AdmobNativeType::Default;
  // False: the provider requests nothing for panels of this type.
  bool forceUse = true;
  AdsSettingKeyID adsKeyID;
};
GUNSIM_RECORD(AbmobNativeGroup, type, forceUse, adsKeyID)

}  // namespace gunsim
