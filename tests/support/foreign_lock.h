// Another program's hold on a store's SQLite file, for tests of a store that cannot be used.
#pragma once

#include <filesystem>

struct sqlite3;

namespace testing_support {

class ForeignLock {
 public:
  enum class Kind {
    Everything,  // nothing else may read or write the file
    Writes,      // others may still read, but not write
  };
  ForeignLock(const std::filesystem::path& file, Kind kind = Kind::Everything);
  ~ForeignLock();
  ForeignLock(const ForeignLock&) = delete;
  ForeignLock& operator=(const ForeignLock&) = delete;
  // Lets go of the file now.
  void release();

 private:
  void run(const char* sql);
  sqlite3* db_ = nullptr;
};

}  // namespace testing_support
