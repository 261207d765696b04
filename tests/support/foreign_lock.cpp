// A second SQLite connection that holds a store's file locked, as another program would.
#include "tests/support/foreign_lock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

ForeignLock::ForeignLock(const std::filesystem::path& file, Kind kind) {
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  if (kind == Kind::Everything) {
    run("PRAGMA locking_mode=EXCLUSIVE");
    run("BEGIN EXCLUSIVE");
    // A read takes the lock; the open transaction keeps it until release.
    run("SELECT count(*) FROM sqlite_schema");
  } else {
    run("BEGIN IMMEDIATE");
  }
}

ForeignLock::~ForeignLock() { release(); }

void ForeignLock::release() {
  if (!db_) return;
  run("COMMIT");
  sqlite3_close(db_);
  db_ = nullptr;
}

void ForeignLock::run(const char* sql) {
  EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

}  // namespace testing_support
