// AdsSettingKeyID: the ordered unit ids of one ad slot, one list per platform (only Android's is read).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gunsim {

struct AdsSettingKeyID {
  std::vector<std::string> key_android;
  std::vector<std::string> key_ios;
};

void to_json(nlohmann::json& json, const AdsSettingKeyID& keys);
void from_json(const nlohmann::json& json, AdsSettingKeyID& keys);

}  // namespace gunsim
