// Reading the stand-ins' configuration file.
#include "sdk/sdk_config.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sdk {

SdkConfig SdkConfig::fromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw std::runtime_error("SDK configuration: the top level must be an object");
  for (auto& [key, value] : json.items())
    if (key != "ads" && key != "consent" && key != "analytics" && key != "comment")
      throw std::runtime_error("SDK configuration: unknown block \"" + key + "\"");
  SdkConfig config;
  // A block left out keeps its default settings, so an empty object is a valid configuration.
  if (json.contains("ads")) config.ads = AdsConfig::fromJson(json["ads"]);
  if (json.contains("consent")) config.consent = ConsentConfig::fromJson(json["consent"]);
  if (json.contains("analytics")) config.analytics = AnalyticsConfig::fromJson(json["analytics"]);
  return config;
}

SdkConfig SdkConfig::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("SDK configuration " + file.string() + " cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad syntax gives a discarded value, tested next.
  auto json = nlohmann::json::parse(text.str(), nullptr, false, /*ignore_comments=*/true);
  if (json.is_discarded())
    throw std::runtime_error("SDK configuration " + file.string() + " is not valid JSON");
  try {
    return fromJson(json);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

std::filesystem::path SdkConfig::defaultPath() {
  return std::filesystem::path(GUNSIM_ASSETS_DIR) / "sdk" / "live.json";
}

}  // namespace sdk
