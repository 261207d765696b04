// Appending and reading JSON-lines files.
#include "sdk/common/json_lines_file.h"

#include <fstream>
#include <string>

namespace sdk {

bool JsonLinesFile::append(const nlohmann::ordered_json& record) {
  std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::lock_guard lock(mutex_);
  std::error_code ignored;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (!out) return false;
  out << line;
  out.flush();
  return bool(out);
}

std::vector<nlohmann::ordered_json> JsonLinesFile::read() const {
  std::lock_guard lock(mutex_);
  std::vector<nlohmann::ordered_json> out;
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!parsed.is_discarded()) out.push_back(std::move(parsed));
  }
  return out;
}

}  // namespace sdk
