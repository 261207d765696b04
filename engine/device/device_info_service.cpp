// Device identifier stand-in: a random 128-bit identifier kept in the data directory.
#include "engine/device/device_info_service.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {
bool looksLikeIdentifier(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string makeIdentifier() {
  // A device identifier is not game randomness: it must differ between devices, so it does not come
  // from the seeded source the game uses.
  std::random_device device;
  std::string out;
  char buffer[9];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(device()));
    out += buffer;
  }
  return out;
}
}  // namespace

DeviceInfoService::DeviceInfoService(Application& app) : directory_(app.dataDirectory()) {}

DeviceInfoService& DeviceInfoService::current() { return app().service<DeviceInfoService>(); }

const std::string& DeviceInfoService::deviceUniqueIdentifier() {
  if (!identifier_.empty()) return identifier_;
  std::filesystem::path file = directory_.empty() ? std::filesystem::path{} : directory_ / kIdentifierFile;
  if (!file.empty()) {
    std::ifstream in(file);
    std::string stored;
    if (in && std::getline(in, stored) && looksLikeIdentifier(stored)) return identifier_ = stored;
  }
  identifier_ = makeIdentifier();
  if (!file.empty()) {
    // Written beside and renamed into place, so a crash never leaves half an identifier.
    std::filesystem::path temp = file;
    temp += ".tmp";
    std::error_code error;
    {
      std::ofstream out(temp, std::ios::trunc);
      out << identifier_ << '\n';
      if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(temp, file, error);
    if (error) logWarning("device identifier could not be stored: " + error.message());
  }
  return identifier_;
}

}  // namespace engine
