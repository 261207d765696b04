// The catalogue holder and the start-up fit of the player record.
#include "game/data/data_game_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "game/data/helper_manager.h"

namespace gunsim {
namespace {

// Extends list with the ad counts of the guns it has no entry for.
template <class Guns>
bool extendAdList(std::vector<int32_t>& list, const Guns& guns) {
  if (list.size() >= guns.size()) return false;
  for (size_t i = list.size(); i < guns.size(); ++i) list.push_back(guns[i].adsCount);
  return true;
}

bool clearNegatives(std::vector<int32_t>& list) {
  bool changed = false;
  for (auto& entry : list)
    if (entry < 0) entry = 0, changed = true;
  return changed;
}

bool clampIndex(int32_t& index, size_t count, const char* field) {
  const int32_t clamped = std::clamp<int32_t>(index, 0, count == 0 ? 0 : int32_t(count - 1));
  if (clamped == index) return false;
  engine::logWarning(std::string("[DataGameManager] ") + field + " " + std::to_string(index) +
                     " is outside its catalogue; " + std::to_string(clamped) + " is used");
  index = clamped;
  return true;
}

}  // namespace

void DataGameManager::onCreate() {
  static const bool resetRegistered = engine::registerStaticReset([] { instance.reset(); });
  (void)resetRegistered;
  if (instance && instance.get() != this) {
    engine::destroy(this);
    return;
  }
  instance = this;
  engine::dontDestroyOnLoad(&object());
}

void DataGameManager::onDestroy() {
  if (instance.get() == this) instance.reset();
}

bool DataGameManager::LoadCatalogues() {
  bool complete = true;
  if (auto data = GunShootingData::Load(kGunDataMode1Asset))
    gunDataMode_1 = std::move(*data);
  else
    complete = false;
  if (auto data = GunShootingData::Load(kGunDataMode2Asset))
    gunDataMode_2 = std::move(*data);
  else
    complete = false;
  if (auto data = GunMode3Data::Load(kGunDataMode3Asset))
    gunDataMode_3 = std::move(*data);
  else
    complete = false;
  return complete;
}

engine::Routine DataGameManager::InitData() {
  const engine::Ref<DataGameManager> self(this);
  co_await engine::EndOfFrame{};
  if (!self) co_return;
  FitRecordToCatalogues(HelperManager::DataPlayer());
  co_await engine::EndOfFrame{};
  if (!self) co_return;
  HelperManager::DataPlayer().isFirstOpen = false;
  HelperManager::Save();
}

bool DataGameManager::FitRecordToCatalogues(DataPlayer& record) const {
  bool changed = false;
  changed |= extendAdList(record.listNumberAdsModeShooting, gunDataMode_1.listGun);
  changed |= extendAdList(record.listNumberAdsModeFps, gunDataMode_2.listGun);
  changed |= extendAdList(record.listNumberAdsModeFpsTarget, gunDataMode_3.listGun);
  const size_t levelEntries = std::max<size_t>(DataPlayer::kLevelMode3Entries, gunDataMode_3.listGun.size());
  if (record.levelMode3.size() < levelEntries) {
    record.levelMode3.resize(levelEntries, 0);
    changed = true;
  }
  changed |= clearNegatives(record.levelMode3);
  changed |= clearNegatives(record.listNumberAdsModeShooting);
  changed |= clearNegatives(record.listNumberAdsModeFps);
  changed |= clearNegatives(record.listNumberAdsModeFpsTarget);
  changed |= clampIndex(record.currentGunMode_2, gunDataMode_2.listGun.size(), "currentGunMode_2");
  changed |= clampIndex(record.currentGunMode_3, gunDataMode_3.listGun.size(), "currentGunMode_3");
  return changed;
}

}  // namespace gunsim
