// One SQLite database file opened for the engine's stores, set up so that every write is atomic.
//
// Each database runs in write-ahead-log mode with synchronous=FULL: a transaction is on disk when its
// commit returns, and a crash, a kill or a power cut at any moment leaves the database as it was after
// the last finished commit, never half a record. A single statement outside BEGIN/COMMIT is its own
// transaction, which is how the stores write every value.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/storage/sqlite_statement.h"

struct sqlite3;

namespace engine {

class SqliteDatabase {
 public:
  // Opens (or creates) the file; throws std::runtime_error when it cannot be opened or set up.
  explicit SqliteDatabase(const std::filesystem::path& file);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs SQL that takes no parameters (schema set-up); throws std::runtime_error on failure.
  void execute(const char* sql);
  // A statement prepared once and run many times with bound parameters.
  SqliteStatement prepare(const char* sql);

  // Held around each use of the connection and its statements, so a worker thread may use the store
  // too: a statement's bind, step and reset must not interleave with another thread's.
  std::mutex& mutex() { return mutex_; }
  // The file name, put in front of every error message.
  const std::string& name() const { return name_; }

 private:
  sqlite3* db_ = nullptr;
  std::string name_;
  std::mutex mutex_;
};

}  // namespace engine
