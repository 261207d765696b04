// Reading the attribution developer key from its setting.
#include "sdk/attribution/developer_key.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "sdk/common/state_file.h"

namespace sdk {

bool isValidDeveloperKey(std::string_view key) {
  return key.size() == 22 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

DeveloperKeySetting readDeveloperKey(const std::filesystem::path& dataDirectory) {
  DeveloperKeySetting setting;
  if (const char* fromEnvironment = std::getenv(kAttributionKeyVariable);
      fromEnvironment && *fromEnvironment) {
    if (isValidDeveloperKey(fromEnvironment)) {
      setting.key = fromEnvironment;
      setting.source = DeveloperKeySetting::Source::Environment;
      return setting;
    }
    setting.problem =
        std::string("the value of ") + kAttributionKeyVariable + " is not 22 letters and digits";
  }
  if (dataDirectory.empty()) return setting;
  auto file = readStateFile(dataDirectory / kAttributionKeyFile);
  if (!file) return setting;
  if (!file->is_object() || !(*file)["developerKey"].is_string()) {
    setting.problem = std::string(kAttributionKeyFile) + " has no text \"developerKey\"";
    return setting;
  }
  auto key = (*file)["developerKey"].get<std::string>();
  if (!isValidDeveloperKey(key)) {
    setting.problem =
        std::string("the developerKey of ") + kAttributionKeyFile + " is not 22 letters and digits";
    return setting;
  }
  setting.key = key;
  setting.source = DeveloperKeySetting::Source::DataFile;
  setting.problem.clear();
  return setting;
}

}  // namespace sdk
