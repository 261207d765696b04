// One table of typed values under text keys, in an SQLite file of the data directory: the storage that
// the save library and the stored preferences share, each in a file of its own (so a reset of one never
// touches the other).
//
// Making a store never raises and never waits long. A file that cannot be opened (locked by another
// program past a short wait, not permitted, read-only, or in a data folder that cannot be used) leaves
// the store unavailable: the cause is logged once, every use raises StoreUnavailable, and a use at least
// a second (of real time) after the last try opens it again if it can, without waiting. On an open file,
// a statement that meets another program's lock past that short wait raises, and the next statements do
// not wait for the lock until a write gets through. A file that is damaged (no database, cut short,
// empty) is moved aside under a new name beside it, where the player can still recover it, reported,
// and replaced by a new, empty store.
//
// Each set or delete is one transaction (see SqliteDatabase). A table kept in memory reads every entry
// once when the file opens and answers gets from that copy, which every write keeps up to date (only
// this store writes its file while the game runs). Safe to use from several threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/core/application.h"
#include "engine/storage/store_error.h"

namespace engine {

class DataFolder;

class KeyValueStore {
 public:
  // A stored value: SQL NULL, an integer, a real number or a text.
  using Value = std::variant<std::monostate, int64_t, double, std::string>;
  struct Entry {
    std::string type;  // the tag the owner stored with the value
    Value value;
  };
  // The table: its name and the statement that makes it with the columns key, type and value.
  struct Table {
    std::string fileName;       // in the data directory
    std::string name;           // an identifier, never outside input
    std::string createTable;    // CREATE TABLE IF NOT EXISTS ...
    bool keptInMemory = false;  // for small tables read often (the stored preferences)
  };

  KeyValueStore(Application& app, Table table);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The entry under key, or none. Every operation throws StoreUnavailable while the file cannot be
  // used, and StoreError when the database fails.
  std::optional<Entry> get(const std::string& key);
  // Stores value under key with its type tag, replacing what was there.
  void set(const std::string& key, std::string_view type, const Value& value);
  bool has(const std::string& key);
  // Removes the key; an absent key is left alone.
  void remove(const std::string& key);
  void removeAll();

  // True when the file is open; when it is not and the last try is a second old, tries again first.
  bool available();
  // Why the file cannot be used, or empty.
  std::string problem();
  const std::filesystem::path& path() const { return path_; }

 private:
  struct Connection;
  // Opens the file, letting a statement wait busyWaitMs for another connection's lock; false (with
  // problem_ set and, the first time, logged) when it cannot be used.
  bool open(int busyWaitMs);
  // Opens the file again, without waiting, when it is closed and the last try is old enough.
  bool openIfDue();
  bool openOnce(int busyWaitMs, bool mayMoveAside);
  // Moves a damaged file (and its write-ahead log) aside; the new path, or none when that fails.
  std::optional<std::filesystem::path> moveAside(std::string& failure);
  void becomeUnavailable(const std::string& reason, bool report);
  // The open connection; throws StoreUnavailable when there is none.
  Connection& connection();
  // Reads every entry into memory_.
  void loadMemory();

  Application& app_;
  DataFolder& folder_;
  Table table_;
  std::filesystem::path path_;
  std::mutex mutex_;
  std::unique_ptr<Connection> connection_;
  // Every entry of a table kept in memory, while the connection is open.
  std::unordered_map<std::string, Entry> memory_;
  std::string problem_;
  bool reported_ = false;
  double lastTry_ = 0;
};

}  // namespace engine
