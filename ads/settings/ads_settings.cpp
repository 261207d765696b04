// The framework ads settings asset: loading by name and the mediation set.
#include "ads/settings/ads_settings.h"

#include <algorithm>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace gunsim {
namespace {

// Built on the first call, which also registers the reset callback. After that callback has run,
// the holder is empty and the next Instance() loads the asset again.
std::unique_ptr<AdsSettings>& held() {
  static std::unique_ptr<AdsSettings> settings;
  static const bool registered = engine::registerStaticReset([] { settings.reset(); });
  (void)registered;
  return settings;
}

bool Holds(const std::vector<AdMediation>& list, AdMediation network) {
  return std::find(list.begin(), list.end(), network) != list.end();
}

// The instance's network list, for the mediation set to read and write; null without an asset.
std::vector<AdMediation>* InstanceList() {
  // This is the shared asset's list, which need not belong to the object whose flags are being
  // read or set.
  AdsSettings* settings = AdsSettings::Instance();
  return settings ? &settings->adsNetWork : nullptr;
}

}  // namespace

AdsSettings* AdsSettings::Instance() {
  std::unique_ptr<AdsSettings>& settings = held();
  // Without a running application there is no asset store to ask. A failed load leaves the holder
  // empty, which is why a later call can succeed.
  if (!settings && engine::Application::current())
    if (std::optional<AdsSettings> loaded = engine::app().assets().loadSettings<AdsSettings>(fileName))
      settings = std::make_unique<AdsSettings>(std::move(*loaded));
  return settings.get();
}

AdMediation AdsSettings::flagsNetWork() {
  // Once a set is stored, the list is no longer consulted, so later edits to adsNetWork don't
  // change the answer.
  if (_flagsNetWork != AdMediation::NONE) return _flagsNetWork;
  const std::vector<AdMediation>* list = InstanceList();
  if (!list) return AdMediation::NONE;
  const bool iron = Holds(*list, AdMediation::IRON), max = Holds(*list, AdMediation::MAX),
             admob = Holds(*list, AdMediation::ADMOB);
  // Pairs are tested before ADMOB alone, and IRON before MAX. The default list {IRON, ADMOB} gives
  // 1 | 4 = 5; a list with all three networks also gives 5.
  if (iron && admob)
    _flagsNetWork = AdMediation::IRON | AdMediation::ADMOB;
  else if (max && admob)
    _flagsNetWork = AdMediation::MAX | AdMediation::ADMOB;
  else if (admob)
    _flagsNetWork = AdMediation::ADMOB;
  return _flagsNetWork;
}

void AdsSettings::setFlagsNetWork(AdMediation value) {
  // Setting the value already stored leaves the list untouched and logs nothing.
  if (value == _flagsNetWork) return;
  _flagsNetWork = value;
  std::vector<AdMediation>* list = InstanceList();
  // Without an asset the list write is skipped, but the flags above stay stored in this object.
  auto setList = [list](std::vector<AdMediation> networks) {
    if (list) *list = std::move(networks);
  };
  // The switch works on the number because a combination such as 5 has no enumerator of its own.
  switch (int32_t(value)) {
    case int32_t(AdMediation::NONE):
      setList({});
      return;
    case int32_t(AdMediation::IRON):
      setList({AdMediation::IRON});
      showIRON = true;
      engine::logInfo("Use Mediation: IRON");
      return;
    case int32_t(AdMediation::MAX):
      setList({AdMediation::MAX});
      engine::logInfo("Use Mediation: MAX");
      return;
    case int32_t(AdMediation::ADMOB):
      setList({AdMediation::ADMOB});
      engine::logInfo("Use Mediation: ADMOB");
      return;
    case int32_t(AdMediation::IRON | AdMediation::ADMOB):
      showIRON = true;
      setList({AdMediation::IRON, AdMediation::ADMOB});
      engine::logInfo("Use Mediation: IRON + ADMOB");
      return;
    case int32_t(AdMediation::MAX | AdMediation::ADMOB):
      setList({AdMediation::MAX, AdMediation::ADMOB});
      engine::logInfo("Use Mediation: MAX + ADMOB");
      return;
    default:
      // The member already holds the unsupported value here, for example 3 for IRON | MAX, so the
      // nested call passes the equality test and ends in the NONE case.
      setFlagsNetWork(AdMediation::NONE);
      setList({});
      engine::logError("NOT SUPPORT");
      return;
  }
}

}  // namespace gunsim
