// Stored form of the player record.
#include "game/data/data_player.h"

#include "game/data/json_fields.h"

namespace gunsim {

void to_json(nlohmann::json& json, const DataPlayer& record) {
  json = nlohmann::json{{"currentGunMode_2", record.currentGunMode_2},
                        {"currentGunMode_3", record.currentGunMode_3},
                        {"levelMode3", record.levelMode3},
                        {"isHaptic", record.isHaptic},
                        {"isEffect", record.isEffect},
                        {"isFlash", record.isFlash},
                        {"isFirstOpen", record.isFirstOpen},
                        {"listNumberAdsModeShooting", record.listNumberAdsModeShooting},
                        {"listNumberAdsModeFps", record.listNumberAdsModeFps},
                        {"listNumberAdsModeFpsTarget", record.listNumberAdsModeFpsTarget}};
}

void from_json(const nlohmann::json& json, DataPlayer& record) {
  DataPlayer read;
  ReadField(json, "currentGunMode_2", read.currentGunMode_2);
  ReadField(json, "currentGunMode_3", read.currentGunMode_3);
  ReadField(json, "levelMode3", read.levelMode3);
  ReadField(json, "isHaptic", read.isHaptic);
  ReadField(json, "isEffect", read.isEffect);
  ReadField(json, "isFlash", read.isFlash);
  ReadField(json, "isFirstOpen", read.isFirstOpen);
  ReadField(json, "listNumberAdsModeShooting", read.listNumberAdsModeShooting);
  ReadField(json, "listNumberAdsModeFps", read.listNumberAdsModeFps);
  ReadField(json, "listNumberAdsModeFpsTarget", read.listNumberAdsModeFpsTarget);
  record = std::move(read);
}

}  // namespace gunsim
