// The key-value table shared by the engine's stores: opening, telling a locked or unreachable file from a
// damaged one, moving damaged files aside, and the five statements.
#include "engine/storage/key_value_store.h"

#include <sqlite3.h>

#include <type_traits>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/sqlite_database.h"
#include "engine/storage/storage_access.h"

namespace engine {
namespace {

// How long a statement waits for another connection's lock. The stores are the game's own; another
// program holding one for longer is a failure to report, not a reason to freeze the game.
constexpr int kBusyWaitMs = 200;
// Tries to open an unavailable file again are at least this far apart, and do not wait for locks.
constexpr double kRetrySeconds = 1.0;

// Failures that say the file's content is not a store, as against failures to reach it.
bool isDamage(int code) {
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT || code == SQLITE_ERROR;
}

std::string describe(const SqliteError& error) {
  if (error.code() == SQLITE_BUSY || error.code() == SQLITE_LOCKED) return "it is locked by another program";
  return error.what();
}

std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return std::filesystem::path(path.string() + suffix);
}

bool isEmptyFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 &&
         !error;
}

// The value in column `column` of the statement's row.
KeyValueStore::Value columnValue(SqliteStatement& statement, int column) {
  switch (statement.columnKind(column)) {
    case SqliteColumnKind::Integer:
      return statement.columnInt(column);
    case SqliteColumnKind::Real:
      return statement.columnDouble(column);
    case SqliteColumnKind::Text:
    case SqliteColumnKind::Blob:
      return statement.columnText(column);
    case SqliteColumnKind::Null:
      break;
  }
  return {};
}

}  // namespace

struct KeyValueStore::Connection {
  Connection(const std::filesystem::path& file, const Table& table, int busyWaitMs)
      : db(file, restrictedFileLayer(), busyWaitMs),
        verified(verify(db, table)),
        get(db.prepare(("SELECT type, value FROM " + table.name + " WHERE key = ?1").c_str())),
        set(db.prepare(
            ("INSERT OR REPLACE INTO " + table.name + " (key, type, value) VALUES (?1, ?2, ?3)").c_str())),
        has(db.prepare(("SELECT 1 FROM " + table.name + " WHERE key = ?1").c_str())),
        remove(db.prepare(("DELETE FROM " + table.name + " WHERE key = ?1").c_str())),
        removeAll(db.prepare(("DELETE FROM " + table.name).c_str())),
        all(db.prepare(("SELECT key, type, value FROM " + table.name).c_str())) {}

  // Checks the file's structure and makes the table; throws SqliteError for a damaged or read-only file.
  static bool verify(SqliteDatabase& db, const Table& table) {
    const std::string check = db.quickCheck();
    if (check != "ok") throw SqliteError(SQLITE_CORRUPT, db.name() + ": " + check);
    db.execute(table.createTable.c_str());
    if (db.readOnly()) throw SqliteError(SQLITE_READONLY, db.name() + ": it can only be read, not written");
    return true;
  }

  // A statement met another program's lock past the wait: the next ones do not wait for it until a write
  // gets through (reads may pass while the other program holds the writes). A lock held that long is
  // held longer, and a wait on every save would freeze the game again and again.
  void metLock() {
    if (lockedOut) return;
    db.setBusyWait(0);
    lockedOut = true;
  }
  void gotThrough() {
    if (!lockedOut) return;
    db.setBusyWait(kBusyWaitMs);
    lockedOut = false;
  }

  SqliteDatabase db;
  bool verified;  // the checks run before any statement is prepared
  bool lockedOut = false;
  SqliteStatement get;
  SqliteStatement set;
  SqliteStatement has;
  SqliteStatement remove;
  SqliteStatement removeAll;
  SqliteStatement all;
};

KeyValueStore::KeyValueStore(Application& app, Table table)
    : app_(app),
      folder_(app.service<DataFolder>()),
      table_(std::move(table)),
      path_(folder_.path() / table_.fileName) {
  std::lock_guard lock(mutex_);
  open(kBusyWaitMs);
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::available() {
  std::lock_guard lock(mutex_);
  return openIfDue();
}

bool KeyValueStore::openIfDue() {
  if (connection_) return true;
  if (app_.realClock().seconds() - lastTry_ < kRetrySeconds) return false;
  return open(0);
}

std::string KeyValueStore::problem() {
  std::lock_guard lock(mutex_);
  return problem_;
}

bool KeyValueStore::open(int busyWaitMs) {
  lastTry_ = app_.realClock().seconds();
  const bool wasUnavailable = !problem_.empty();
  if (!openOnce(busyWaitMs, true)) return false;
  connection_->db.setBusyWait(kBusyWaitMs);
  if (table_.keptInMemory) {
    try {
      loadMemory();
    } catch (const SqliteError& error) {
      becomeUnavailable(describe(error), true);
      return false;
    }
  }
  if (wasUnavailable) logInfo("Storage: " + path_.string() + " can be used again");
  problem_.clear();
  reported_ = false;
  return true;
}

bool KeyValueStore::openOnce(int busyWaitMs, bool mayMoveAside) {
  const bool firstTry = problem_.empty();
  if (std::string folder = folder_.problem(!firstTry); !folder.empty()) {
    // The folder's own report says it all.
    becomeUnavailable("the data folder cannot be used: " + folder, false);
    return false;
  }
  std::string damage;
  if (isEmptyFile(path_)) {
    damage = "it is empty (0 bytes)";
  } else {
    try {
      connection_ = std::make_unique<Connection>(path_, table_, busyWaitMs);
      return true;
    } catch (const SqliteError& error) {
      if (!isDamage(error.code())) {
        becomeUnavailable(describe(error), true);
        return false;
      }
      damage = error.what();
    }
  }
  if (!mayMoveAside) {
    becomeUnavailable("it is damaged (" + damage + ") and so is the new one made in its place", true);
    return false;
  }
  std::string failure;
  std::optional<std::filesystem::path> aside = moveAside(failure);
  if (!aside) {
    becomeUnavailable("it is damaged (" + damage + ") and cannot be moved aside: " + failure, true);
    return false;
  }
  logError("Storage: " + path_.string() + " is damaged (" + damage + "); it is kept as " + aside->string() +
           " and a new, empty one is started");
  return openOnce(busyWaitMs, false);
}

std::optional<std::filesystem::path> KeyValueStore::moveAside(std::string& failure) {
  std::filesystem::path aside = withSuffix(path_, ".damaged");
  std::error_code error;
  for (int n = 2;
       std::filesystem::exists(aside, error) || std::filesystem::exists(withSuffix(aside, "-wal"), error);
       ++n)
    aside = withSuffix(path_, ".damaged-" + std::to_string(n));
  // The log first: a new, empty file beside an old log would make SQLite drop that log.
  if (std::filesystem::exists(withSuffix(path_, "-wal"), error)) {
    std::filesystem::rename(withSuffix(path_, "-wal"), withSuffix(aside, "-wal"), error);
    if (error) {
      failure = error.message();
      return std::nullopt;
    }
  }
  std::filesystem::rename(path_, aside, error);
  if (error) {
    failure = error.message();
    return std::nullopt;
  }
  std::filesystem::remove(withSuffix(path_, "-shm"), error);
  return aside;
}

void KeyValueStore::loadMemory() {
  memory_.clear();
  SqliteStatementUse all(connection_->all);
  while (all->step()) memory_[all->columnText(0)] = Entry{all->columnText(1), columnValue(*all, 2)};
}

void KeyValueStore::becomeUnavailable(const std::string& reason, bool report) {
  connection_.reset();
  memory_.clear();
  problem_ = reason;
  if (!report || reported_) return;
  reported_ = true;
  logError("Storage: " + path_.string() + " cannot be opened (" + reason +
           "); nothing is read from it or saved to it until it can be");
}

KeyValueStore::Connection& KeyValueStore::connection() {
  if (!openIfDue()) throw StoreUnavailable(table_.fileName + " cannot be used: " + problem_);
  return *connection_;
}

namespace {
enum class Statement { Reads, Writes };

// Runs a statement on the connection, turning SQLite's failure into the store's.
template <class Connection, class Run>
auto guarded(Connection& c, Statement kind, Run&& run) {
  try {
    if constexpr (std::is_void_v<decltype(run())>) {
      run();
      if (kind == Statement::Writes) c.gotThrough();
    } else {
      auto result = run();
      if (kind == Statement::Writes) c.gotThrough();
      return result;
    }
  } catch (const SqliteError& error) {
    if (error.code() == SQLITE_BUSY || error.code() == SQLITE_LOCKED) c.metLock();
    throw StoreError(error.what());
  }
}
}  // namespace

std::optional<KeyValueStore::Entry> KeyValueStore::get(const std::string& key) {
  std::lock_guard lock(mutex_);
  Connection& c = connection();
  if (table_.keptInMemory) {
    const auto it = memory_.find(key);
    if (it == memory_.end()) return std::nullopt;
    return it->second;
  }
  return guarded(c, Statement::Reads, [&]() -> std::optional<Entry> {
    SqliteStatementUse get(c.get);
    get->bind(1, key);
    if (!get->step()) return std::nullopt;
    return Entry{get->columnText(0), columnValue(*get, 1)};
  });
}

void KeyValueStore::set(const std::string& key, std::string_view type, const Value& value) {
  std::lock_guard lock(mutex_);
  Connection& c = connection();
  guarded(c, Statement::Writes, [&] {
    SqliteStatementUse set(c.set);
    set->bind(1, key);
    set->bind(2, type);
    if (const auto* number = std::get_if<int64_t>(&value))
      set->bind(3, *number);
    else if (const auto* real = std::get_if<double>(&value))
      set->bind(3, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
      set->bind(3, std::string_view(*text));
    else
      set->bindNull(3);
    set->step();
  });
  if (table_.keptInMemory) memory_[key] = Entry{std::string(type), value};
}

bool KeyValueStore::has(const std::string& key) {
  std::lock_guard lock(mutex_);
  Connection& c = connection();
  if (table_.keptInMemory) return memory_.count(key) > 0;
  return guarded(c, Statement::Reads, [&] {
    SqliteStatementUse has(c.has);
    has->bind(1, key);
    return has->step();
  });
}

void KeyValueStore::remove(const std::string& key) {
  std::lock_guard lock(mutex_);
  Connection& c = connection();
  guarded(c, Statement::Writes, [&] {
    SqliteStatementUse remove(c.remove);
    remove->bind(1, key);
    remove->step();
  });
  memory_.erase(key);
}

void KeyValueStore::removeAll() {
  std::lock_guard lock(mutex_);
  Connection& c = connection();
  guarded(c, Statement::Writes, [&] {
    SqliteStatementUse remove(c.removeAll);
    remove->step();
  });
  memory_.clear();
}

}  // namespace engine
