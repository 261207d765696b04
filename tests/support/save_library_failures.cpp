// The save library's file out of reach: locked, not permitted, in a read-only folder.
#include "tests/support/save_library_failures.h"

#include <memory>

#include "engine/storage/storage_access.h"
#include "tests/support/foreign_lock.h"

namespace testing_support {

// Builds a table of faults for the store: calling an entry's function puts the fault in place at
// once and returns a closure that undoes it, so a test can start with the fault and mend it later.
std::vector<SaveLibraryFailure> SaveLibraryFailures() {
  return {
      {"locked by another program",
       [](const std::filesystem::path& data) -> std::function<void()> {
         // The closure shares ownership because std::function needs a copyable target and
         // ForeignLock cannot be copied.
         auto lock = std::make_shared<ForeignLock>(data / "save.sqlite");
         return [lock] { lock->release(); };
       }},
      {"no permission",
       [](const std::filesystem::path& data) -> std::function<void()> {
         engine::restrictStorageAccess(data / "save.sqlite", engine::StorageAccess::None);
         // The path is captured by value, as the caller's reference may be gone by then.
         return [data] { engine::restrictStorageAccess(data / "save.sqlite", engine::StorageAccess::Full); };
       }},
      {"a read-only data folder",
       [](const std::filesystem::path& data) -> std::function<void()> {
         engine::restrictStorageAccess(data, engine::StorageAccess::ReadOnly);
         return [data] { engine::restrictStorageAccess(data, engine::StorageAccess::Full); };
       }},
  };
}

}  // namespace testing_support
