// Settings-asset form of a mode-1/mode-2 gun.
#include "game/data/gun_shooting_mode.h"

#include "game/data/json_fields.h"

namespace gunsim {

void to_json(nlohmann::json& json, const GunShootingMode& gun) {
  json = nlohmann::json{{"_gunID", gun._gunID},
                        {"_gunName", gun._gunName},
                        {"typeUnlock", gun.typeUnlock},
                        {"_limitBulet", gun._limitBulet},
                        {"_gunPrefab", gun._gunPrefab},
                        {"_posGun", Vec3ToJson(gun._posGun)},
                        {"_scaleGun", Vec3ToJson(gun._scaleGun)},
                        {"_posColection", Vec3ToJson(gun._posColection)},
                        {"_gunSprite", gun._gunSprite},
                        {"_bulletAudioClip", gun._bulletAudioClip},
                        {"adsCount", gun.adsCount},
                        {"_supportTimeDlay", gun._supportTimeDlay}};
}

void from_json(const nlohmann::json& json, GunShootingMode& gun) {
  GunShootingMode read;
  ReadField(json, "_gunID", read._gunID);
  ReadField(json, "_gunName", read._gunName);
  ReadField(json, "typeUnlock", read.typeUnlock);
  ReadField(json, "_limitBulet", read._limitBulet);
  ReadField(json, "_gunPrefab", read._gunPrefab);
  ReadField(json, "_posGun", read._posGun);
  ReadField(json, "_scaleGun", read._scaleGun);
  ReadField(json, "_posColection", read._posColection);
  ReadField(json, "_gunSprite", read._gunSprite);
  ReadField(json, "_bulletAudioClip", read._bulletAudioClip);
  ReadField(json, "adsCount", read.adsCount);
  ReadField(json, "_supportTimeDlay", read._supportTimeDlay);
  gun = std::move(read);
}

}  // namespace gunsim
