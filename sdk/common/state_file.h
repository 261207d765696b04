// Small JSON state files in the data directory, replaced whole through a temporary file and a rename
// so a crash leaves either the old or the new content.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace sdk {

// The file's JSON, or nullopt when it is missing or unreadable.
std::optional<nlohmann::json> readStateFile(const std::filesystem::path& path);
// Writes the JSON; false when it cannot be written.
bool writeStateFile(const std::filesystem::path& path, const nlohmann::json& content);

}  // namespace sdk
