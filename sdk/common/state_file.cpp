// Atomic replacement of small JSON state files.
#include "sdk/common/state_file.h"

#include <fstream>
#include <sstream>

namespace sdk {

// Reads and writes whole JSON files. A write goes to a sibling ".tmp" file that is then renamed
// over the target, and a read gives nullopt for a file that cannot be opened or parsed.
std::optional<nlohmann::json> readStateFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // The false argument turns off parse exceptions, so an empty or cut-off file yields a discarded
  // value instead of a throw.
  auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

bool writeStateFile(const std::filesystem::path& path, const nlohmann::json& content) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  auto temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content.dump(2);
    out.flush();
    if (!out) return false;
  }
  // The inner block has closed the stream by now, so the complete text is in place before the
  // target is replaced.
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace sdk
