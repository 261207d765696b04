// The attribution service's developer key: a setting read outside the source tree, from the
// environment variable GUNSIM_ATTRIBUTION_KEY or else from "attribution.json" in the data directory
// ({"developerKey": "..."}). The key is never logged, recorded or shown; only whether one is set.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sdk {

inline constexpr const char* kAttributionKeyVariable = "GUNSIM_ATTRIBUTION_KEY";
inline constexpr const char* kAttributionKeyFile = "attribution.json";

struct DeveloperKeySetting {
  enum class Source { None, Environment, DataFile };
  std::string key;  // empty when no valid key was found
  Source source = Source::None;
  std::string problem;  // why a key that was found is not used (never contains the key)

  bool present() const { return !key.empty(); }
};

// A developer key is 22 letters and digits.
bool isValidDeveloperKey(std::string_view key);
// The environment variable wins over the data directory's file; an invalid value counts as none.
DeveloperKeySetting readDeveloperKey(const std::filesystem::path& dataDirectory);

}  // namespace sdk
