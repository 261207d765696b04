// The stand-ins' whole configuration, as kept in the live configuration file (assets/sdk/live.json):
// one block per SDK. Stepped stand-ins start from the same defaults and are then scripted.
#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "sdk/ads/ads_config.h"
#include "sdk/analytics/analytics_config.h"
#include "sdk/consent/consent_config.h"

namespace sdk {

struct SdkConfig {
  AdsConfig ads;
  ConsentConfig consent;
  AnalyticsConfig analytics;

  // Throws std::runtime_error naming the wrong field.
  static SdkConfig fromJson(const nlohmann::json& json);
  // Reads a file; throws std::runtime_error naming the file and what is wrong with it.
  static SdkConfig load(const std::filesystem::path& file);
  // assets/sdk/live.json of the source tree.
  static std::filesystem::path defaultPath();
};

}  // namespace sdk
