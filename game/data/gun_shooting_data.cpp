// Loading, checking and renumbering of the mode-1/mode-2 catalogue.
#include "game/data/gun_shooting_data.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/data/catalogue_checks.h"

namespace gunsim {
void GunShootingData::ForceData() { RenumberCatalogue(listGun, &GunShootingMode::_gunSprite); }

std::optional<GunShootingData> GunShootingData::Load(const std::string& name) {
  auto* app = engine::Application::current();
  if (!app) return std::nullopt;
  return app->assets().loadSettings<GunShootingData>(name);
}

void from_json(const nlohmann::json& json, GunShootingData& data) {
  GunShootingData read;
  ReadFields(json, read);
  auto& guns = read.listGun;
  RepairIdsAndAdCounts("GunShootingData", guns);
  for (size_t i = 0; i < guns.size(); ++i) {
    GunShootingMode& gun = guns[i];
    if (gun._limitBulet < 1) {
      WarnCatalogueRepair("GunShootingData", i,
                          "_limitBulet " + std::to_string(gun._limitBulet) + " is below 1; 1 is used");
      gun._limitBulet = 1;
    }
    if (!std::isfinite(gun._supportTimeDlay) || gun._supportTimeDlay < 0) {
      WarnCatalogueRepair("GunShootingData", i, "_supportTimeDlay is negative or not a number; 0 is used");
      gun._supportTimeDlay = 0;
    }
  }
  data = std::move(read);
}

}  // namespace gunsim
