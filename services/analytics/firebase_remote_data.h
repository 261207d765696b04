// FirebaseRemoteData: the six remote ad switches, all on at first; each one's remote key is its name.
#pragma once

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace gunsim {

struct FirebaseRemoteData {
  bool UseInter = true;
  bool UseReward = true;
  bool UseOpenAds = true;
  bool UseSmallBanner = true;
  bool UseMrecBanner = true;
  bool UseNative = true;

  // The switches with their remote keys, in the order they are registered and read back.
  using Switch = std::pair<const char*, bool FirebaseRemoteData::*>;
  static constexpr std::array<Switch, 6> kSwitches{{
      {"UseInter", &FirebaseRemoteData::UseInter},
      {"UseReward", &FirebaseRemoteData::UseReward},
      {"UseOpenAds", &FirebaseRemoteData::UseOpenAds},
      {"UseSmallBanner", &FirebaseRemoteData::UseSmallBanner},
      {"UseMrecBanner", &FirebaseRemoteData::UseMrecBanner},
      {"UseNative", &FirebaseRemoteData::UseNative},
  }};
};

void to_json(nlohmann::json& json, const FirebaseRemoteData& data);
void from_json(const nlohmann::json& json, FirebaseRemoteData& data);

}  // namespace gunsim
