// One SQLite database file opened for the engine's stores.
#include "engine/storage/sqlite_database.h"

#include <sqlite3.h>

#include <cstring>

namespace engine {
namespace {
// The system's reason for a failure to reach the file; SQLite keeps it only for these codes, so for
// others the value may be stale.
std::string systemReason(sqlite3* db, int code) {
  // An extended result code keeps its primary code in the low byte: SQLITE_IOERR_READ is 266, and
  // 266 & 0xFF gives 10, SQLITE_IOERR.
  code &= 0xFF;
  if (!db || (code != SQLITE_CANTOPEN && code != SQLITE_IOERR)) return {};
  int error = sqlite3_system_errno(db);
  return error ? std::string(": ") + std::strerror(error) : std::string();
}
}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, const char* fileLayer, int busyWaitMs)
    : name_(file.filename().string()) {
  int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fileLayer);
  if (code != SQLITE_OK) fail(code);
  try {
    sqlite3_busy_timeout(db_, busyWaitMs);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=FULL");
  } catch (...) {
    // The destructor does not run when a constructor throws, so the handle has to be closed here.
    sqlite3_close_v2(db_);
    throw;
  }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db_); }

void SqliteDatabase::fail(int code) {
  // The text is built before the close because sqlite3_errmsg reads it from the connection; db_ is
  // null when SQLite could not allocate one.
  std::string message =
      name_ + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)) + systemReason(db_, code);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  throw SqliteError(code & 0xFF, message);
}

void SqliteDatabase::execute(const char* sql) {
  char* error = nullptr;
  int code = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
  if (code == SQLITE_OK) return;
  std::string message = name_ + ": " + (error ? error : sqlite3_errstr(code)) + systemReason(db_, code);
  sqlite3_free(error);
  throw SqliteError(code & 0xFF, message);
}

SqliteStatement SqliteDatabase::prepare(const char* sql) { return SqliteStatement(db_, name_, sql); }

std::string SqliteDatabase::quickCheck() {
  // The argument 1 stops the check at its first finding; an intact file gives one row, "ok".
  SqliteStatement check = prepare("PRAGMA quick_check(1)");
  if (!check.step()) return "the check gave no answer";
  return check.columnText(0);
}

// Zero turns waiting off: a locked statement then fails at once with SQLITE_BUSY.
void SqliteDatabase::setBusyWait(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

// SQLite falls back to read-only when a file opened with SQLITE_OPEN_READWRITE is write-protected,
// so a successful open does not prove that writes work.
bool SqliteDatabase::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

}  // namespace engine
