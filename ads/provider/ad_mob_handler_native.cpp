// The provider's native requests: a panel loads its own ads with the unit ids of its type's group.
#include "ads/native/admob_native_panel.h"
#include "ads/provider/ad_mob_handler.h"

namespace gunsim {

void AdMobHandler::RequestNativeAds(engine::Ref<AdmobNativePanel> _panel) {
  AdmobNativePanel* panel = _panel.get();
  if (!panel) return;
  panel->canShow = false;
  const std::vector<AbmobNativeGroup>& groups = Data().native_keyID;
  if (groups.empty()) return;
  const AbmobNativeGroup* group = &groups.front();
  for (const AbmobNativeGroup& candidate : groups)
    if (candidate.type == panel->admobNativeType) {
      group = &candidate;
      break;
    }
  if (!group->forceUse) return;
  // Debug mode loads the test id once: the panel's walk has no debug tries of its own.
  if (adsSettings && adsSettings->isDebug)
    panel->_HandleRequestNativeAds({AdMobData::native_id_android}, true);
  else
    panel->_HandleRequestNativeAds(group->adsKeyID.key_android, true);
}

}  // namespace gunsim
