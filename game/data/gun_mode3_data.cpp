// Loading, checking and renumbering of the mode-3 catalogue.
#include "game/data/gun_mode3_data.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/data/catalogue_checks.h"

namespace gunsim {
void GunMode3Data::ForceData() { RenumberCatalogue(listGun, &GunMode3Model::_gunSpriteCollection); }

std::optional<GunMode3Data> GunMode3Data::Load(const std::string& name) {
  auto* app = engine::Application::current();
  if (!app) return std::nullopt;
  return app->assets().loadSettings<GunMode3Data>(name);
}

void from_json(const nlohmann::json& json, GunMode3Data& data) {
  GunMode3Data read;
  ReadFields(json, read);
  auto& guns = read.listGun;
  RepairIdsAndAdCounts("GunMode3Data", guns);
  data = std::move(read);
}

}  // namespace gunsim
