// A file in the data directory that JSON records are appended to, one per line, so a person can read
// what the analytics and revenue stand-ins received. Appends are serialised; safe from any thread.
#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  // Appends one line and flushes it; false when the file cannot be written (the line is lost, as a
  // full disk would lose it on the phone).
  bool append(const nlohmann::ordered_json& record);
  // Every record of the file in order (lines that are not JSON are skipped).
  std::vector<nlohmann::ordered_json> read() const;

 private:
  std::filesystem::path path_;
  mutable std::mutex mutex_;
};

}  // namespace sdk
