// Settings-asset form of a native-panel unit-id group.
#include "ads/manager/abmob_native_group.h"

#include "game/data/json_fields.h"

namespace gunsim {

void to_json(nlohmann::json& json, const AbmobNativeGroup& group) {
  json = nlohmann::json{{"type", group.type}, {"forceUse", group.forceUse}, {"adsKeyID", group.adsKeyID}};
}

// Fields are read into a fresh local group that replaces the caller's only in the last statement,
// so if a read throws, the caller's group keeps all its old values.
void from_json(const nlohmann::json& json, AbmobNativeGroup& group) {
  AbmobNativeGroup read;
  ReadField(json, "type", read.type);
  ReadField(json, "forceUse", read.forceUse);
  ReadField(json, "adsKeyID", read.adsKeyID);
  group = std::move(read);
}

}  // namespace gunsim
