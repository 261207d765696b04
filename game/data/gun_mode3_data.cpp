// Loading, checking and renumbering of the mode-3 catalogue.
#include "game/data/gun_mode3_data.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/data/json_fields.h"
#include "game/data/upper_case.h"

namespace gunsim {
namespace {

void warn(size_t index, const std::string& what) {
  engine::logWarning("[GunMode3Data] gun " + std::to_string(index) + ": " + what);
}

}  // namespace

void GunMode3Data::ForceData() {
  for (size_t i = 0; i < listGun.size(); ++i) {
    listGun[i]._gunID = int(i);
    listGun[i]._gunName = ToUpperInvariant(listGun[i]._gunSpriteCollection);
  }
}

std::optional<GunMode3Data> GunMode3Data::Load(const std::string& name) {
  auto* app = engine::Application::current();
  if (!app) return std::nullopt;
  return app->assets().loadSettings<GunMode3Data>(name);
}

void to_json(nlohmann::json& json, const GunMode3Data& data) {
  json = nlohmann::json{{"listGun", data.listGun}};
}

void from_json(const nlohmann::json& json, GunMode3Data& data) {
  std::vector<GunMode3Model> guns;
  ReadField(json, "listGun", guns);
  for (size_t i = 0; i < guns.size(); ++i) {
    GunMode3Model& gun = guns[i];
    if (gun._gunID != int(i)) {
      warn(i, "_gunID " + std::to_string(gun._gunID) + " is not its position; " + std::to_string(i) +
                  " is used");
      gun._gunID = int(i);
    }
    if (gun.adsCount < 0) {
      warn(i, "adsCount " + std::to_string(gun.adsCount) + " is negative; 0 is used");
      gun.adsCount = 0;
    }
  }
  data.listGun = std::move(guns);
}

}  // namespace gunsim
