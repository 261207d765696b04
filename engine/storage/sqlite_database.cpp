// One SQLite database file opened for the engine's stores.
#include "engine/storage/sqlite_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace engine {
namespace {
// How long a write waits for another connection to the same file (another process, a test's check).
constexpr int kBusyTimeoutMs = 5000;
}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : name_(file.filename().string()) {
  int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    std::string message = name_ + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    sqlite3_close_v2(db_);
    throw std::runtime_error(message);
  }
  try {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=FULL");
  } catch (...) {
    sqlite3_close_v2(db_);
    throw;
  }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db_); }

void SqliteDatabase::execute(const char* sql) {
  char* error = nullptr;
  int code = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
  if (code == SQLITE_OK) return;
  std::string message = name_ + ": " + (error ? error : sqlite3_errstr(code));
  sqlite3_free(error);
  throw std::runtime_error(message);
}

SqliteStatement SqliteDatabase::prepare(const char* sql) { return SqliteStatement(db_, name_, sql); }

}  // namespace engine
