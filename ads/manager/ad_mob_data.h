// AdMobData: the ad network's block of the ads settings: its published test unit ids (fixed), and per
// slot the switches, placement and ordered unit ids that the provider reads.
#pragma once

#include <string>
#include <vector>

#include "ads/manager/abmob_mrect_group.h"
#include "ads/manager/abmob_native_group.h"
#include "ads/manager/ads_setting_key_id.h"
#include "ads/manager/rectangle_position.h"
#include "ads/manager/vector2_int.h"
#include "framework/records/record_fields.h"
#include "sdk/ads/ad_types.h"

namespace gunsim {

struct AdMobData {
  // The network's published test ids; only the Android ones are read (in debug mode).
  static inline const std::string banner_id_android = "ca-app-pub-3940256099942544/6300978111";
  static inline const std::string inter_id_android = "ca-app-pub-3940256099942544/1033173712";
  static inline const std::string reward_id_android = "ca-app-pub-3940256099942544/5224354917";
  static inline const std::string openad_id_android = "ca-app-pub-3940256099942544/3419835294";
  static inline const std::string native_id_android = "ca-app-pub-3940256099942544/2247696110";
  static inline const std::string banner_id_ios = "ca-app-pub-3940256099942544/2934735716";
  static inline const std::string inter_id_ios = "ca-app-pub-3940256099942544/4411468910";
  static inline const std::string reward_id_ios = "ca-app-pub-3940256099942544/1712485313";
  static inline const std::string openad_id_ios = "ca-app-pub-3940256099942544/5662855259";
  static inline const std::string native_id_ios = "ca-app-pub-3940256099942544/3986624511";

  bool useInterSplash = true;
  AdsSettingKeyID inter_splash_keyID;
  bool useMrectOpen = true;
  bool adaptiveMrecOpen = false;
  RectanglePosition mrec_open_pos = RectanglePosition::Bottom;
  Vector2Int mrec_open_offset;
  AdsSettingKeyID mrec_open_keyID;
  // Used only when no splash interstitial is requested.
  bool useOpenAdSplash = false;
  AdsSettingKeyID openad_splash_keyID;
  bool preloadAdOpen = false;
  AdsSettingKeyID openad_keyID;
  bool preloadInter = false;
  AdsSettingKeyID inter_keyID;
  bool preloadReward = false;
  AdsSettingKeyID reward_keyID;
  bool adaptiveBanner = false;
  sdk::AdPosition small_banner_pos = sdk::AdPosition::Bottom;
  AdsSettingKeyID small_banner_keyID;
  bool useMrectDefault = true;
  bool preloadMrectDefault = true;
  bool adaptiveMrectDefault = false;
  RectanglePosition admob_baner_pos = RectanglePosition::Bottom;
  Vector2Int mrec_default_offset;
  AdsSettingKeyID mrec_default_keyID;
  std::vector<AbmobMrectGroup> mrect_extras;
  std::vector<AbmobNativeGroup> native_keyID;
};

// The fixed test ids are not part of the asset; every other field is, by its own name. Positions are
// member names, offsets [x, y] arrays.
GUNSIM_RECORD(AdMobData, useInterSplash, inter_splash_keyID, useMrectOpen, adaptiveMrecOpen, mrec_open_pos,
              mrec_open_offset, mrec_open_keyID, useOpenAdSplash, openad_splash_keyID, preloadAdOpen,
              openad_keyID, preloadInter, inter_keyID, preloadReward, reward_keyID, adaptiveBanner,
              small_banner_pos, small_banner_keyID, useMrectDefault, preloadMrectDefault,
              adaptiveMrectDefault, admob_baner_pos, mrec_default_offset, mrec_default_keyID, mrect_extras,
              native_keyID)

}  // namespace gunsim
