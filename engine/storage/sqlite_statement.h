// One prepared SQLite statement: parameters are bound, never spliced into the SQL text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A failure reported by SQLite; code() is its primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...), so
// a store can tell a locked or unreachable file from a damaged one.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// What a result column holds.
enum class SqliteColumnKind { Null, Integer, Real, Text, Blob };

class SqliteStatement {
 public:
  // Prepares sql on db; throws SqliteError (prefixed with `context`) when it does not compile.
  SqliteStatement(sqlite3* db, std::string context, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1, as in SQL's ?1, ?2, ...
  void bind(int index, int64_t value);
  void bind(int index, double value);
  void bind(int index, std::string_view text);
  void bindNull(int index);

  // Runs one step: true when a row is ready, false when the statement has finished; throws SqliteError.
  bool step();
  // Makes the statement ready to run again and drops its bindings. A finished read must be reset so
  // that it does not keep its snapshot of the database open.
  void reset();

  SqliteColumnKind columnKind(int column) const;
  bool columnIsNull(int column) const;
  int64_t columnInt(int column) const;
  double columnDouble(int column) const;
  std::string columnText(int column) const;

 private:
  void check(int code) const;
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  std::string context_;
};

// Resets a statement when the scope that uses it ends, by whatever way.
class SqliteStatementUse {
 public:
  explicit SqliteStatementUse(SqliteStatement& statement) : statement_(statement) { statement_.reset(); }
  ~SqliteStatementUse() { statement_.reset(); }
  SqliteStatementUse(const SqliteStatementUse&) = delete;
  SqliteStatementUse& operator=(const SqliteStatementUse&) = delete;
  SqliteStatement* operator->() { return &statement_; }
  SqliteStatement& operator*() { return statement_; }

 private:
  SqliteStatement& statement_;
};

}  // namespace engine
