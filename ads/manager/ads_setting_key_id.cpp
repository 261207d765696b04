// Settings-asset form of a slot's unit ids.
#include "ads/manager/ads_setting_key_id.h"

#include "game/data/json_fields.h"

namespace gunsim {

// Writes both lists as one object and reads them back through a temporary record, so an exception
// during reading leaves the caller's lists as they were.
void to_json(nlohmann::json& json, const AdsSettingKeyID& keys) {
  json = nlohmann::json{{"key_android", keys.key_android}, {"key_ios", keys.key_ios}};
}

void from_json(const nlohmann::json& json, AdsSettingKeyID& keys) {
  AdsSettingKeyID read;
  ReadField(json, "key_android", read.key_android);
  ReadField(json, "key_ios", read.key_ios);
  keys = std::move(read);
}

}  // namespace gunsim
