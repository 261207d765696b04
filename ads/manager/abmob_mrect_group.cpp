// Settings-asset form of an extra MREC slot's unit-id group.
#include "ads/manager/abmob_mrect_group.h"

#include "game/data/json_fields.h"

namespace gunsim {

void to_json(nlohmann::json& json, const AbmobMrectGroup& group) {
  json = nlohmann::json{{"type", group.type}, {"adsKeyID", group.adsKeyID}};
}

void from_json(const nlohmann::json& json, AbmobMrectGroup& group) {
  AbmobMrectGroup read;
  ReadField(json, "type", read.type);
  ReadField(json, "adsKeyID", read.adsKeyID);
  group = std::move(read);
}

}  // namespace gunsim
