// Storage restrictions and the SQLite file layer that applies them over the system's own.
#include "engine/storage/storage_access.h"

#include <sqlite3.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/core/statics.h"

namespace engine {
namespace {

// Keeps a table of restricted paths and a SQLite file layer that consults it before handing work
// to the system's layer. restrictStorageAccess() registers the layer and edits the table, and
// restrictedFileLayer() names the layer while the table has entries. On connections opened with
// that name, SQLite's open, delete and access calls ask storageAccessOf() first. One non-recursive
// mutex guards the table, so no function here may call another that locks it while holding it.
constexpr const char* kLayerName = "gunsim-restricted";

std::mutex& restrictionsMutex() {
  static std::mutex mutex;
  return mutex;
}

// Callers hold restrictionsMutex(). Keys come from normalised(), and Full is not stored, so an
// empty table means that nothing is restricted.
std::map<std::string, StorageAccess>& restrictions() {
  static std::map<std::string, StorageAccess> table;
  return table;
}

// Gives a path one spelling, so that a file reached through a link or ".." still meets its
// folder's key. weakly_canonical resolves the part that exists and keeps the rest, which lets a
// file be looked up before it is created.
std::string normalised(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path), ignored);
  // An error leaves the path empty; this fallback tidies the text alone and follows no links.
  if (full.empty()) full = std::filesystem::absolute(path, ignored).lexically_normal();
  std::string text = full.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

sqlite3_vfs* systemLayer() {
  static sqlite3_vfs* layer = sqlite3_vfs_find(nullptr);
  return layer;
}

bool exists(const char* name) {
  std::error_code ignored;
  return std::filesystem::exists(name, ignored);
}

// Opens as the system would for a process with the restricted rights: a denied file fails with
// "Permission denied"; a read-only one opens for reading, and a missing one cannot be created.
int restrictedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* system = systemLayer();
  // SQLite passes a null name for its own temporary files, which have no path to look up.
  if (name) {
    switch (storageAccessOf(name)) {
      case StorageAccess::None:
        // Null methods tell SQLite that the file never opened, so it will not try to close it.
        file->pMethods = nullptr;
        errno = EACCES;
        return SQLITE_CANTOPEN;
      case StorageAccess::ReadOnly:
        // Without this check a missing file would fail as not found instead of as not permitted.
        if (!exists(name)) {
          file->pMethods = nullptr;
          errno = EACCES;
          return SQLITE_CANTOPEN;
        }
        // Exactly one access mode may remain: READWRITE | CREATE | MAIN_DB becomes READONLY |
        // MAIN_DB.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        break;
      case StorageAccess::Full:
        break;
    }
  }
  return system->xOpen(system, name, file, flags, outFlags);
}

int restrictedDelete(sqlite3_vfs*, const char* name, int syncFolder) {
  if (storageAccessOf(name) != StorageAccess::Full) {
    errno = EACCES;
    return SQLITE_IOERR_DELETE;
  }
  sqlite3_vfs* system = systemLayer();
  return system->xDelete(system, name, syncFolder);
}

int restrictedAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
  const StorageAccess access = storageAccessOf(name);
  if (access == StorageAccess::None ||
      (access == StorageAccess::ReadOnly && flags == SQLITE_ACCESS_READWRITE)) {
    *result = 0;
    // The query itself succeeded and its answer is no; an error code here would make SQLite fail
    // the operation that asked.
    return SQLITE_OK;
  }
  sqlite3_vfs* system = systemLayer();
  return system->xAccess(system, name, flags, result);
}

// The system's layer with open, delete and access checked first. Everything else (locks, shared
// memory, time) is the system's, so a file opened here behaves as any other.
sqlite3_vfs* registeredLayer() {
  static sqlite3_vfs* layer = [] {
    // Copying the system's layer keeps its file size and the methods not replaced below, which
    // must match the file object its xOpen fills in. It is static because SQLite keeps the pointer
    // after registration.
    static sqlite3_vfs restricted = *systemLayer();
    restricted.zName = kLayerName;
    restricted.pNext = nullptr;
    restricted.xOpen = restrictedOpen;
    restricted.xDelete = restrictedDelete;
    restricted.xAccess = restrictedAccess;
    // The 0 keeps the system's layer as default, so connections that do not name this one are
    // unaffected.
    sqlite3_vfs_register(&restricted, 0);
    return &restricted;
  }();
  return layer;
}

}  // namespace

void restrictStorageAccess(const std::filesystem::path& path, StorageAccess access) {
  static const bool resetRegistered = registerStaticReset([] {
    std::lock_guard lock(restrictionsMutex());
    restrictions().clear();
  });
  (void)resetRegistered;
  registeredLayer();
  const std::string key = normalised(path);
  std::lock_guard lock(restrictionsMutex());
  if (access == StorageAccess::Full)
    restrictions().erase(key);
  else
    restrictions()[key] = access;
}

// Climbs from the path to the root and stops at the first entry: "/data/saves/a" tries itself,
// "/data/saves", "/data", then "/". A nearer entry therefore overrides a farther one, and whole
// names are compared, so "/data/save" does not cover "/data/saves".
StorageAccess storageAccessOf(const std::filesystem::path& path) {
  if (!restrictedFileLayer()) return StorageAccess::Full;
  std::string at = normalised(path);
  std::lock_guard lock(restrictionsMutex());
  for (;;) {
    if (auto it = restrictions().find(at); it != restrictions().end()) return it->second;
    const size_t slash = at.find_last_of('/');
    if (slash == std::string::npos || at == "/") return StorageAccess::Full;
    // Cutting "/data" at its slash would leave an empty string; "/" lets an entry for the root be
    // found and ends the climb.
    at = slash == 0 ? "/" : at.substr(0, slash);
  }
}

const char* restrictedFileLayer() {
  std::lock_guard lock(restrictionsMutex());
  return restrictions().empty() ? nullptr : kLayerName;
}

}  // namespace engine
