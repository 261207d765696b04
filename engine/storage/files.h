// Whole-file storage for the data directory: a write replaces a file's content atomically, so a crash or
// kill in the middle leaves the old content or the new, never a truncated mix.
//
// Bytes travel in std::string (any byte values, NULs included). Failures throw std::system_error, whose
// message names the path and the system's reason; callers that must never raise catch it and report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes bytes to a temporary file in the same folder, flushes it to disk, renames it over path and
// flushes the folder. On failure path keeps its old content (or stays absent) and the temporary file is
// removed. A process killed mid-write may leave a temporary file named "." + the file name + ".tmp-*".
void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The whole content of the file; none when no file is there. Throws when it is there but cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// True when a regular file is at path.
bool fileExists(const std::filesystem::path& path);

// Deletes the file: true when one was deleted, false when none was there; throws when it cannot go.
bool deleteFile(const std::filesystem::path& path);

}  // namespace engine
