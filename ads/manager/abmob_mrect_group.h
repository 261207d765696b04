// AbmobMrectGroup: the unit ids of one extra MREC slot.
#pragma once

#include <nlohmann/json.hpp>

#include "ads/manager/ads_setting_key_id.h"
#include "ads/manager/mrect_type.h"

namespace gunsim {

struct AbmobMrectGroup {
  MrectType type = MrectType::collab_home;
  AdsSettingKeyID adsKeyID;
};

void to_json(nlohmann::json& json, const AbmobMrectGroup& group);
void from_json(const nlohmann::json& json, AbmobMrectGroup& group);

}  // namespace gunsim
