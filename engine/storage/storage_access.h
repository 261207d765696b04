// What the stores may do with a folder or file: by default whatever the system allows. A restriction set
// here makes the stores meet a folder or file they may only read, or may not open at all, the way file
// permissions stop them on a player's device. Tests need it because they run as root, where
// permissions stop nothing; the game itself never sets one. Restrictions end when the application shuts
// down.
#pragma once

#include <filesystem>

namespace engine {

enum class StorageAccess {
  Full,      // what the system allows
  ReadOnly,  // files open for reading only; nothing is created, written or deleted
  None,      // nothing opens: the system's "Permission denied"
};

// Restricts a folder (with everything in it) or one file; Full lifts the restriction of that path.
void restrictStorageAccess(const std::filesystem::path& path, StorageAccess access);
// The restriction of path or of the nearest folder above it that has one.
StorageAccess storageAccessOf(const std::filesystem::path& path);
// The SQLite file layer that applies the restrictions, for sqlite3_open_v2: null (the system's own
// layer) while no restriction is set.
const char* restrictedFileLayer();

}  // namespace engine
