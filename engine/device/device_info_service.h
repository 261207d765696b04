// The device's unique identifier: made once per persistent data directory and kept in a file there, so
// a restart of the game on the same directory reads the same text.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/application.h"

namespace engine {

class DeviceInfoService : public Service {
 public:
  static constexpr const char* kIdentifierFile = "device_identifier";

  explicit DeviceInfoService(Application& app);
  static DeviceInfoService& current();

  // 32 lower-case hexadecimal digits, read from the data directory or made and stored there on first
  // use. Without a data directory the identifier lives in memory for this run.
  const std::string& deviceUniqueIdentifier();
  // Scripting: another identifier for this run (not stored).
  void setDeviceUniqueIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

 private:
  std::filesystem::path directory_;
  std::string identifier_;
};

}  // namespace engine
