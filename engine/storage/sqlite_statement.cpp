// One prepared SQLite statement.
#include "engine/storage/sqlite_statement.h"

#include <sqlite3.h>

namespace engine {

// Prepares one statement, binds its parameters, steps through its rows and reads their columns,
// with check() turning SQLite's failure codes into SqliteError. A run binds, then steps until
// step() gives false; columns are read only after a step that gave true, and reset() comes before
// the next run. The connection is borrowed and must outlive the statement. When preparing fails
// SQLite leaves the handle null, so a constructor that throws has nothing to finalize.
SqliteStatement::SqliteStatement(sqlite3* db, std::string context, const char* sql)
    : db_(db), context_(std::move(context)) {
  check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

// SQLite refuses to bind on a statement that has been stepped but not reset; check() throws for
// that as for a bad index.
void SqliteStatement::bind(int index, int64_t value) {
  check(sqlite3_bind_int64(statement_, index, sqlite3_int64(value)));
}

void SqliteStatement::bind(int index, double value) { check(sqlite3_bind_double(statement_, index, value)); }

void SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT: SQLite copies the text, so the caller's buffer may go right after.
  check(sqlite3_bind_text64(statement_, index, text.data(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

void SqliteStatement::bindNull(int index) { check(sqlite3_bind_null(statement_, index)); }

bool SqliteStatement::step() {
  int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  check(code);
  return false;
}

void SqliteStatement::reset() {
  // The code returned repeats the last step's failure, which step() has reported already.
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bound values; without this, a parameter left unbound in the next run
  // would silently reuse the last one.
  sqlite3_clear_bindings(statement_);
}

// Ask for the kind before reading the value: once an accessor has converted a column, SQLite no
// longer defines its type.
SqliteColumnKind SqliteStatement::columnKind(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
      return SqliteColumnKind::Integer;
    case SQLITE_FLOAT:
      return SqliteColumnKind::Real;
    case SQLITE_TEXT:
      return SqliteColumnKind::Text;
    case SQLITE_BLOB:
      return SqliteColumnKind::Blob;
    default:
      return SqliteColumnKind::Null;
  }
}

bool SqliteStatement::columnIsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::columnText(int column) const {
  // Text first, then its length: that order is the one SQLite guarantees to be stable.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  int size = sqlite3_column_bytes(statement_, column);
  // A NULL column gives a null pointer, which std::string must not be built from. The explicit
  // size keeps zero bytes inside the text.
  return text ? std::string(text, size_t(size)) : std::string();
}

void SqliteStatement::check(int code) const {
  if (code == SQLITE_OK) return;
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5,
  // SQLITE_BUSY. sqlite3_errmsg describes the connection's latest call, so check() has to follow
  // the failing call directly.
  throw SqliteError(code & 0xFF, context_ + ": " + sqlite3_errstr(code) + " (" + sqlite3_errmsg(db_) + ")");
}

}  // namespace engine
