// The ads settings asset and its MREC unit-id lookup.
#include "ads/manager/ads_setting.h"

#include <stdexcept>

#include "game/data/json_fields.h"

namespace gunsim {

std::optional<std::vector<std::string>> AdsSetting::GetMrectKeyID(MrectType type) const {
  if (!isDebug && !adMobContainer.mrect_extras.empty()) {
    for (const AbmobMrectGroup& group : adMobContainer.mrect_extras)
      if (group.type == type) return group.adsKeyID.key_android;
    return std::nullopt;
  }
  return std::vector<std::string>{AdMobData::banner_id_android};
}

void to_json(nlohmann::json& json, const AdsSetting& settings) {
  json =
      nlohmann::json{{"adMobContainer", settings.adMobContainer}, {"useTeaBrake", settings.useTeaBrake},
                     {"timeWaitInter", settings.timeWaitInter},   {"timeWaitReward", settings.timeWaitReward},
                     {"SystemLogs", settings.SystemLogs},         {"isDebug", settings.isDebug}};
}

void from_json(const nlohmann::json& json, AdsSetting& settings) {
  if (!json.is_object()) throw std::invalid_argument("a record is expected, not " + json.dump());
  AdsSetting read;
  ReadField(json, "adMobContainer", read.adMobContainer);
  ReadField(json, "useTeaBrake", read.useTeaBrake);
  ReadField(json, "timeWaitInter", read.timeWaitInter);
  ReadField(json, "timeWaitReward", read.timeWaitReward);
  ReadField(json, "SystemLogs", read.SystemLogs);
  ReadField(json, "isDebug", read.isDebug);
  settings = std::move(read);
}

}  // namespace gunsim
