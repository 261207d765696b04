// AdsSettings: the framework's own ads settings asset, loaded on first use from the asset named
// "AdsSettingsAsset": the mediated networks, banner options, the attribution service's developer key
// (empty in the asset: a key is never built in), and unit ids per network and platform. The game's
// ads code reads its own AdsSetting instead; this asset keeps the framework complete.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/settings/ad_mediation.h"
#include "ads/settings/ad_unit_id.h"

namespace gunsim {

class AdsSettings {
 public:
  static constexpr const char* fileName = "AdsSettingsAsset";
  static constexpr const char* fileExtension = ".asset";

  // The loaded asset, kept for the rest of the run; null while no such asset can be loaded (the next
  // read tries again).
  static AdsSettings* Instance();

  // The mediation set: the stored flags, or, while they are NONE, the set the instance's network list
  // gives (IRON and ADMOB: 5; MAX and ADMOB: 6; ADMOB: 4; stored), or NONE.
  AdMediation flagsNetWork();
  // Writes the set and the instance's network list to match, logging "Use Mediation: ..."; an
  // unsupported set leaves NONE and an empty list and logs the error "NOT SUPPORT".
  void setFlagsNetWork(AdMediation value);

 protected:
  AdMediation _flagsNetWork = AdMediation::NONE;

 public:
  std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
  std::string AppsFlyerDevKey;
  std::string AppleAppId;
  std::string urlPrivacyPolicyANDROID;
  std::string urlPrivacyPolicyIOS;
  AdMediation useBanner = AdMediation::IRON;
  BannerPos bannerPosition = BannerPos::BottomCenter;
  bool fixBannerSmallSize = false;
  int customSafeBannerArea = 50;
  AdMediation useMRec = AdMediation::ADMOB;
  int autoReLoadMax = 3;
  float ratioInterPerReward = 5;
  bool showIRON = false;
  std::string ironAndroidAppKey;
  std::string ironIOSAppKey;
  bool showMAX = false;
  std::string maxSdkKey;
  AdUnitIdBase MAX_Android;
  AdUnitIdBase MAX_iOS;
  bool showADMOB = false;
  bool useAdmobTestAdUnitId = false;
  AdUnitId ADMOB_Android;
  AdUnitId ADMOB_iOS;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AdsSettings, _flagsNetWork, adsNetWork, AppsFlyerDevKey,
                                              AppleAppId, urlPrivacyPolicyANDROID, urlPrivacyPolicyIOS,
                                              useBanner, bannerPosition, fixBannerSmallSize,
                                              customSafeBannerArea, useMRec, autoReLoadMax,
                                              ratioInterPerReward, showIRON, ironAndroidAppKey, ironIOSAppKey,
                                              showMAX, maxSdkKey, MAX_Android, MAX_iOS, showADMOB,
                                              useAdmobTestAdUnitId, ADMOB_Android, ADMOB_iOS)
};

}  // namespace gunsim
