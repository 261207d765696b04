// Stored preferences: integers, floats and texts under string keys, kept in "preferences.sqlite" in the
// application's data directory and written to disk as each one is set.
//
// A key holds one value of one type at a time. Setting a value of another type under a key replaces the
// old value and its type; reading a key as a type other than the one it holds gives the caller's
// default, as reading an absent key does (item ids and "DebugModeIsOn" share the key space, so a
// mismatch is an expected case, not a failure). Each set or delete is one transaction: a crash or kill at
// any moment leaves the old or the new value.
//
// Nothing here raises. While the file cannot be opened (see KeyValueStore, which reports it once) reads
// give the defaults and sets are not kept; a failure of an open database is logged as one error, and
// again only after a use has succeeded since.
//
// Meant for the main thread like the rest of the engine, but safe to call from a worker.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/storage/key_value_store.h"

namespace engine {

class StoredPreferences : public Service {
 public:
  // Opens (or creates) preferences.sqlite in the application's data directory.
  explicit StoredPreferences(Application& app);

  int getInt(const std::string& key, int defaultValue = 0);
  float getFloat(const std::string& key, float defaultValue = 0.f);
  std::string getString(const std::string& key, const std::string& defaultValue = "");

  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  // True when the key holds a value of any type.
  bool hasKey(const std::string& key);
  // Removes the key; an absent key is left alone.
  void deleteKey(const std::string& key);
  // Removes every preference (the save library's data is a separate store and stays).
  void deleteAll();
  // Every set is on disk when it returns, so there is nothing left to flush; kept for callers that ask.
  void save() {}

  // False while preferences.sqlite cannot be opened.
  bool available() { return store_.available(); }

 private:
  // The entry under key when it holds the type; none when it is absent, of another type, or unreadable.
  std::optional<KeyValueStore::Value> read(const std::string& key, const char* type);
  void write(const std::string& key, const char* type, const KeyValueStore::Value& value);
  // Runs one use of the store; a failure is logged (once per run of failures) and gives false.
  template <class Use>
  bool attempt(const char* verb, const std::string& key, Use&& use);

  KeyValueStore store_;
  std::atomic<bool> failing_{false};
};

}  // namespace engine
