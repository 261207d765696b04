// Serialised form of the remote switches.
#include "services/analytics/firebase_remote_data.h"

#include "game/data/json_fields.h"

namespace gunsim {

// Both directions walk the same kSwitches table, so a switch added there is written and read with
// no change here.
void to_json(nlohmann::json& json, const FirebaseRemoteData& data) {
  json = nlohmann::json::object();
  for (const auto& [key, field] : FirebaseRemoteData::kSwitches) json[key] = data.*field;
}

void from_json(const nlohmann::json& json, FirebaseRemoteData& data) {
  // The caller's record is replaced only after the whole loop, so an exception midway leaves it as
  // it was.
  FirebaseRemoteData read;
  for (const auto& [key, field] : FirebaseRemoteData::kSwitches) ReadField(json, key, read.*field);
  data = read;
}

}  // namespace gunsim
