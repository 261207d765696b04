// Stored preferences in an SQLite database of the data directory.
#include "engine/storage/stored_preferences.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
// The type column names what the value column holds.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

SqliteDatabase& withPreferencesTable(SqliteDatabase& db) {
  db.execute(
      "CREATE TABLE IF NOT EXISTS preferences ("
      "key TEXT PRIMARY KEY NOT NULL, "
      "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
      "value)");
  return db;
}
}  // namespace

StoredPreferences::StoredPreferences(Application& app)
    : db_(app.dataDirectory() / "preferences.sqlite"),
      get_(withPreferencesTable(db_).prepare("SELECT type, value FROM preferences WHERE key = ?1")),
      set_(db_.prepare("INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)")),
      has_(db_.prepare("SELECT 1 FROM preferences WHERE key = ?1")),
      delete_(db_.prepare("DELETE FROM preferences WHERE key = ?1")),
      deleteAll_(db_.prepare("DELETE FROM preferences")) {}

int StoredPreferences::getInt(const std::string& key, int defaultValue) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse get(get_);
  get->bind(1, key);
  if (!get->step() || get->columnText(0) != kInt) return defaultValue;
  return int(get->columnInt(1));
}

float StoredPreferences::getFloat(const std::string& key, float defaultValue) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse get(get_);
  get->bind(1, key);
  if (!get->step() || get->columnText(0) != kFloat) return defaultValue;
  // SQLite keeps a NaN as NULL; a float row with NULL is the NaN that was set.
  if (get->columnIsNull(1)) return std::numeric_limits<float>::quiet_NaN();
  return float(get->columnDouble(1));
}

std::string StoredPreferences::getString(const std::string& key, const std::string& defaultValue) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse get(get_);
  get->bind(1, key);
  if (!get->step() || get->columnText(0) != kString) return defaultValue;
  return get->columnText(1);
}

void StoredPreferences::setInt(const std::string& key, int value) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse set(set_);
  set->bind(1, key);
  set->bind(2, std::string_view(kInt));
  set->bind(3, int64_t(value));
  set->step();
}

void StoredPreferences::setFloat(const std::string& key, float value) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse set(set_);
  set->bind(1, key);
  set->bind(2, std::string_view(kFloat));
  if (std::isnan(value)) {
    set->bindNull(3);
  } else {
    set->bind(3, double(value));
  }
  set->step();
}

void StoredPreferences::setString(const std::string& key, const std::string& value) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse set(set_);
  set->bind(1, key);
  set->bind(2, std::string_view(kString));
  set->bind(3, std::string_view(value));
  set->step();
}

bool StoredPreferences::hasKey(const std::string& key) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse has(has_);
  has->bind(1, key);
  return has->step();
}

void StoredPreferences::deleteKey(const std::string& key) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse remove(delete_);
  remove->bind(1, key);
  remove->step();
}

void StoredPreferences::deleteAll() {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse remove(deleteAll_);
  remove->step();
}

}  // namespace engine
