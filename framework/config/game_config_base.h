// GameConfigBase: the framework's record of tunable game settings (version gates, first-time choices,
// ad timing and options, level rewards, revive rules). A plain record that games fill and derive
// from; nothing in the framework fills it. Properties over the underscored fields guard their value:
// a getter that finds an invalid value stores its fallback and returns it, and the reward setters
// ignore values that are not above 0. Getters are named like the property, setters set + its name.
#pragma once

#include <string>

#include "framework/items/currency_type.h"

namespace gunsim {

class GameConfigBase {
 public:
  int bundleVersion = 999999999;
  std::string forceVersion = "0.0.0";
  bool inAppUpdate = true;
  bool FTUE_Play = true;

 protected:
  std::string _FTUE_Character = "masarati";
  bool _FTUE_CharacterSelect = false;
  std::string _FTUE_Level;
  std::string _FTUE_LevelVariant;
  float _timePlayToShowAd = 15;
  float _timePlayToShowAdReduce = 15;
  float _timeToWaitOpenAd = 8.6f;
  float _timePlayToShowOpenAd = 8.6f;
  int _adShowFromLevel = 0;
  bool _adInterOnStart = true;
  bool _adInterOnComplete = true;

 public:
  int adShowInterFTUE = 1;
  bool adUseBackup = false;
  bool adUseBackupRewardInter = false;
  bool adUseBackupBannerInter = false;
  bool adUseOpenBackup = false;
  bool adUseNative = false;
  bool _adUseNativeClickReLoad = true;
  float _adUseNativeTimeReLoad = 15;

 protected:
  float _adUseNativeBannerHeight = 140;

 public:
  bool adUseInPlay = false;
  bool forceInterToReward = false;

 protected:
  int _rewardLevel = 50;
  int _rewardByAd = 500;
  float _rewardLevelScale = 0.05f;
  int _reviceCountDown = 5;
  int _reviceCountMax = 3;
  int _reviceNoThankCountDown = 2;
  int _reviceFree = 1;
  CurrencyType _reviceType = CurrencyType::Level;

 public:
  virtual ~GameConfigBase() = default;

  const std::string& FTUE_Character() const { return _FTUE_Character; }
  void setFTUE_Character(std::string value) { _FTUE_Character = std::move(value); }
  bool FTUE_CharacterSelect() const { return _FTUE_CharacterSelect; }
  void setFTUE_CharacterSelect(bool value) { _FTUE_CharacterSelect = value; }
  const std::string& FTUE_Level() const { return _FTUE_Level; }
  void setFTUE_Level(std::string value) { _FTUE_Level = std::move(value); }
  const std::string& FTUE_LevelVariant() const { return _FTUE_LevelVariant; }
  void setFTUE_LevelVariant(std::string value) { _FTUE_LevelVariant = std::move(value); }

  float timePlayToShowAd() const { return _timePlayToShowAd; }
  void setTimePlayToShowAd(float value) { _timePlayToShowAd = value; }
  float timePlayToShowAdReduce() const { return _timePlayToShowAdReduce; }
  void setTimePlayToShowAdReduce(float value) { _timePlayToShowAdReduce = value; }
  float timeToWaitOpenAd() const { return _timeToWaitOpenAd; }
  void setTimeToWaitOpenAd(float value) { _timeToWaitOpenAd = value; }
  float timePlayToShowOpenAd() const { return _timePlayToShowOpenAd; }
  void setTimePlayToShowOpenAd(float value) { _timePlayToShowOpenAd = value; }

  // 0 or more; a negative value is stored as 0.
  int adShowFromLevel();
  void setAdShowFromLevel(int value) { _adShowFromLevel = value; }
  bool adInterOnStart() const { return _adInterOnStart; }
  void setAdInterOnStart(bool value) { _adInterOnStart = value; }
  bool adInterOnComplete() const { return _adInterOnComplete; }
  void setAdInterOnComplete(bool value) { _adInterOnComplete = value; }
  bool adUseNativeClickReLoad() const { return _adUseNativeClickReLoad; }
  void setAdUseNativeClickReLoad(bool value) { _adUseNativeClickReLoad = value; }
  float adUseNativeTimeReLoad() const { return _adUseNativeTimeReLoad; }
  void setAdUseNativeTimeReLoad(float value) { _adUseNativeTimeReLoad = value; }
  float adUseNativeBannerHeight() const { return _adUseNativeBannerHeight; }
  void setAdUseNativeBannerHeight(float value) { _adUseNativeBannerHeight = value; }

  // Above 0; otherwise 10 is stored. Only values above 0 are taken.
  int rewardLevel();
  void setRewardLevel(int value);
  // Above 0; otherwise 100 is stored. Only values above 0 are taken.
  int rewardByAd();
  void setRewardByAd(int value);
  // Above 0; otherwise 0.05 is stored. Only values above 0 are taken.
  float rewardLevelScale();
  void setRewardLevelScale(float value);

  // 0 or more; a negative value is stored as 5.
  int reviceCountDown();
  void setReviceCountDown(int value) { _reviceCountDown = value; }
  // 0 or more; a negative value is stored as 0.
  int reviceCountMax();
  void setReviceCountMax(int value) { _reviceCountMax = value; }
  // 0 or more; a negative value is stored as 2.
  int reviceNoThankCountDown();
  void setReviceNoThankCountDown(int value) { _reviceNoThankCountDown = value; }
  int reviceFree() const { return _reviceFree; }
  void setReviceFree(int value) { _reviceFree = value; }
  CurrencyType reviceType() const { return _reviceType; }
  void setReviceType(CurrencyType value) { _reviceType = value; }

  // Every field in declaration order, for an archive of the framework's file storage.
  template <class Archive>
  void serialize(Archive& archive) {
    archive(bundleVersion, forceVersion, inAppUpdate, FTUE_Play, _FTUE_Character, _FTUE_CharacterSelect,
            _FTUE_Level, _FTUE_LevelVariant, _timePlayToShowAd, _timePlayToShowAdReduce, _timeToWaitOpenAd,
            _timePlayToShowOpenAd, _adShowFromLevel, _adInterOnStart, _adInterOnComplete, adShowInterFTUE,
            adUseBackup, adUseBackupRewardInter, adUseBackupBannerInter, adUseOpenBackup, adUseNative,
            _adUseNativeClickReLoad, _adUseNativeTimeReLoad, _adUseNativeBannerHeight, adUseInPlay,
            forceInterToReward, _rewardLevel, _rewardByAd, _rewardLevelScale, _reviceCountDown,
            _reviceCountMax, _reviceNoThankCountDown, _reviceFree, _reviceType);
  }
};

}  // namespace gunsim
