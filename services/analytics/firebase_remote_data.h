// FirebaseRemoteData: the six remote ad switches, all on at first; each one's remote key is its name.
#pragma once

#include <array>

#include "framework/records/record_fields.h"

namespace gunsim {

struct FirebaseRemoteData {
  bool UseInter = true;
  bool UseReward = true;
  bool UseOpenAds = true;
  bool UseSmallBanner = true;
  bool UseMrecBanner = true;
  bool UseNative = true;

  // The switches with their remote keys, in the order they are registered and read back; also the
  // record's fields.
  using Switch = RecordField<FirebaseRemoteData, bool>;
  static constexpr std::array<Switch, 6> kSwitches{{
      {"UseInter", &FirebaseRemoteData::UseInter},
      {"UseReward", &FirebaseRemoteData::UseReward},
      {"UseOpenAds", &FirebaseRemoteData::UseOpenAds},
      {"UseSmallBanner", &FirebaseRemoteData::UseSmallBanner},
      {"UseMrecBanner", &FirebaseRemoteData::UseMrecBanner},
      {"UseNative", &FirebaseRemoteData::UseNative},
  }};
  friend constexpr const auto& GunsimRecordFields(const FirebaseRemoteData*) { return kSwitches; }
};
GUNSIM_RECORD_JSON(FirebaseRemoteData)

}  // namespace gunsim
