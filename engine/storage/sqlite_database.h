// One SQLite database file opened for the engine's stores, set up so that every write is atomic.
//
// Each database runs in write-ahead-log mode with synchronous=FULL: a transaction is on disk when its
// commit returns, and a crash, a kill or a power cut at any moment leaves the database as it was after
// the last finished commit, never half a record. A single statement outside BEGIN/COMMIT is its own
// transaction, which is how the stores write every value. Not thread-safe by itself: its owner holds a
// lock around each use of the connection and its statements.
#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/sqlite_statement.h"

struct sqlite3;

namespace engine {

class SqliteDatabase {
 public:
  // Opens (or creates) the file through the named SQLite file layer (null: the system's) and sets it
  // up; a statement that meets another connection's lock waits up to busyWaitMs for it. Throws
  // SqliteError when the file cannot be opened or set up; the message names the file and the system's
  // reason.
  SqliteDatabase(const std::filesystem::path& file, const char* fileLayer, int busyWaitMs);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs SQL that takes no parameters (schema set-up); throws SqliteError on failure.
  void execute(const char* sql);
  // A statement prepared once and run many times with bound parameters.
  SqliteStatement prepare(const char* sql);
  // "ok", or SQLite's first finding when the file's structure is damaged; throws SqliteError when the
  // check itself cannot run (a file that is no database at all, a lock).
  std::string quickCheck();
  // How long a statement waits for another connection's lock from now on.
  void setBusyWait(int milliseconds);
  // True when SQLite could open the file for reading only.
  bool readOnly() const;

  // The file name, put in front of every error message.
  const std::string& name() const { return name_; }

 private:
  [[noreturn]] void fail(int code);
  sqlite3* db_ = nullptr;
  std::string name_;
};

}  // namespace engine
