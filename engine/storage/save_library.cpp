// The key-value save library in an SQLite database of the data directory.
#include "engine/storage/save_library.h"

namespace engine {
namespace {
SqliteDatabase& withEntriesTable(SqliteDatabase& db) {
  db.execute(
      "CREATE TABLE IF NOT EXISTS entries ("
      "key TEXT PRIMARY KEY NOT NULL, "
      "type TEXT NOT NULL, "
      "value TEXT NOT NULL)");
  return db;
}
}  // namespace

SaveLibrary::SaveLibrary(Application& app)
    : db_(app.dataDirectory() / "save.sqlite"),
      get_(withEntriesTable(db_).prepare("SELECT type, value FROM entries WHERE key = ?1")),
      set_(db_.prepare("INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)")),
      has_(db_.prepare("SELECT 1 FROM entries WHERE key = ?1")),
      delete_(db_.prepare("DELETE FROM entries WHERE key = ?1")),
      deleteAll_(db_.prepare("DELETE FROM entries")) {}

bool SaveLibrary::keyExists(const std::string& key) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse has(has_);
  has->bind(1, key);
  return has->step();
}

void SaveLibrary::deleteKey(const std::string& key) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse remove(delete_);
  remove->bind(1, key);
  remove->step();
}

void SaveLibrary::deleteAll() {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse remove(deleteAll_);
  remove->step();
}

std::optional<std::string> SaveLibrary::loadRaw(const std::string& key) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse get(get_);
  get->bind(1, key);
  if (!get->step()) return std::nullopt;
  return get->columnText(1);
}

void SaveLibrary::saveRaw(const std::string& key, const std::string& typeTag, const std::string& text) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse set(set_);
  set->bind(1, key);
  set->bind(2, std::string_view(typeTag));
  set->bind(3, std::string_view(text));
  set->step();
}

SaveLibrary::Entry SaveLibrary::loadEntry(const std::string& key) {
  std::lock_guard lock(db_.mutex());
  SqliteStatementUse get(get_);
  get->bind(1, key);
  if (!get->step()) throw std::runtime_error("SaveLibrary: key \"" + key + "\" not found");
  return Entry{get->columnText(0), get->columnText(1)};
}

}  // namespace engine
