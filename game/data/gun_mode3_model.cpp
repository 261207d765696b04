// Settings-asset form of a mode-3 gun.
#include "game/data/gun_mode3_model.h"

#include "game/data/json_fields.h"

namespace gunsim {

void to_json(nlohmann::json& json, const GunMode3Model& gun) {
  json = nlohmann::json{{"_gunID", gun._gunID},
                        {"_gunName", gun._gunName},
                        {"typeUnlock", gun.typeUnlock},
                        {"_gunSpriteCollection", gun._gunSpriteCollection},
                        {"_gunSpriteIngame", gun._gunSpriteIngame},
                        {"_bulletAudioClip", gun._bulletAudioClip},
                        {"pointVector", Vec3ToJson(gun.pointVector)},
                        {"jerkeVector", Vec3ToJson(gun.jerkeVector)},
                        {"supportReal", Vec3ToJson(gun.supportReal)},
                        {"_posCollection", Vec3ToJson(gun._posCollection)},
                        {"adsCount", gun.adsCount},
                        {"timeNoAction", gun.timeNoAction}};
}

void from_json(const nlohmann::json& json, GunMode3Model& gun) {
  GunMode3Model read;
  ReadField(json, "_gunID", read._gunID);
  ReadField(json, "_gunName", read._gunName);
  ReadField(json, "typeUnlock", read.typeUnlock);
  ReadField(json, "_gunSpriteCollection", read._gunSpriteCollection);
  ReadField(json, "_gunSpriteIngame", read._gunSpriteIngame);
  ReadField(json, "_bulletAudioClip", read._bulletAudioClip);
  ReadField(json, "pointVector", read.pointVector);
  ReadField(json, "jerkeVector", read.jerkeVector);
  ReadField(json, "supportReal", read.supportReal);
  ReadField(json, "_posCollection", read._posCollection);
  ReadField(json, "adsCount", read.adsCount);
  ReadField(json, "timeNoAction", read.timeNoAction);
  gun = std::move(read);
}

}  // namespace gunsim
