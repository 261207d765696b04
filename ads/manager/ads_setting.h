// AdsSetting: the game's ads settings asset: the ad network's block, the tea break, the ads log switch
// and debug mode (every slot on the network's test id).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/manager/ad_mob_data.h"
#include "ads/manager/mrect_type.h"
#include "framework/records/record_fields.h"

namespace gunsim {

class AdsSetting {
 public:
  // The game's asset, as engine::Assets::loadSettings<AdsSetting> finds it.
  static constexpr const char* kAssetName = "ads/AdsSetting";

  AdsSetting() = default;
  explicit AdsSetting(AdMobData adMobContainer) : adMobContainer(std::move(adMobContainer)) {}

  const AdMobData& AdMobSettings() const { return adMobContainer; }
  void SetAdMobSettings(AdMobData data) { adMobContainer = std::move(data); }

  // The unit ids of an extra MREC slot: outside debug mode and with groups present, the Android list of
  // the first group of that type, or none when no group has it; otherwise the test banner id alone.
  std::optional<std::vector<std::string>> GetMrectKeyID(MrectType type) const;

  // An interstitial or rewarded ad asked for while none is loaded is loaded during a short wait.
  bool useTeaBrake = true;
  float timeWaitInter = 5;
  float timeWaitReward = 5;
  // Writes the "[AdsManager]: " lines.
  bool SystemLogs = true;
  // Every format uses the network's Android test id instead of its list.
  bool isDebug = false;

 private:
  AdMobData adMobContainer;

  GUNSIM_RECORD_FIELDS_FRIEND(AdsSetting, adMobContainer, useTeaBrake, timeWaitInter, timeWaitReward,
                              SystemLogs, isDebug)
};

GUNSIM_RECORD_JSON(AdsSetting)

}  // namespace gunsim
