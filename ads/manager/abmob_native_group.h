// AbmobNativeGroup: the unit ids of one kind of native-ad panel, and whether that kind loads at all.
#pragma once

#include <nlohmann/json.hpp>

#include "ads/manager/admob_native_type.h"
#include "ads/manager/ads_setting_key_id.h"

namespace gunsim {

struct AbmobNativeGroup {
  AdmobNativeType type = AdmobNativeType::Default;
  // False: the provider requests nothing for panels of this type.
  bool forceUse = true;
  AdsSettingKeyID adsKeyID;
};

void to_json(nlohmann::json& json, const AbmobNativeGroup& group);
void from_json(const nlohmann::json& json, AbmobNativeGroup& group);

}  // namespace gunsim
