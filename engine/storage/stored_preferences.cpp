// Stored preferences on the shared key-value table, in preferences.sqlite.
#include "engine/storage/stored_preferences.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {
// The type column names what the value column holds.
constexpr const char* kInt = "int";
// The table's CHECK lists these type names too and rejects a row with any other, so a new type has
// to be added in both places.
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
}  // namespace

// The value column has no declared type, so SQLite keeps each value in the form it was bound and
// the getters find the same form again. IF NOT EXISTS leaves an existing table untouched, so
// changing this text alone does not alter files already on disk.
StoredPreferences::StoredPreferences(Application& app)
    : store_(app, {"preferences.sqlite", "preferences",
                   "CREATE TABLE IF NOT EXISTS preferences ("
                   "key TEXT PRIMARY KEY NOT NULL, "
                   "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
                   "value)",
                   /*keptInMemory=*/true}) {}

// The reads, sets and deletes below reach the store through here, which is what keeps its
// exceptions from their callers. StoreUnavailable must be caught first, since the std::exception
// handler would otherwise take it and log it a second time.
template <class Use>
bool StoredPreferences::attempt(const char* verb, const std::string& key, Use&& use) {
  try {
    use();
    // A success arms the log again: failure, failure, success, failure gives two errors, for the
    // first and the last.
    failing_.store(false);
    return true;
  } catch (const StoreUnavailable&) {
    // The store reported why when it met it.
  } catch (const std::exception& error) {
    // The exchange sets the flag and tests it in one step, so of two threads failing together only
    // one logs.
    if (!failing_.exchange(true)) {
      // deleteAll() passes an empty key, and the message then has the verb alone.
      const std::string what = key.empty() ? std::string(verb) : std::string(verb) + " \"" + key + "\"";
      logError("Storage: stored preferences: " + what + " failed (" + error.what() +
               "); defaults are used and nothing is kept until the preferences work again");
    }
  }
  return false;
}

std::optional<KeyValueStore::Value> StoredPreferences::read(const std::string& key, const char* type) {
  std::optional<KeyValueStore::Entry> entry;
  // A failed read ends here like an absent key, so the getters need no error path of their own.
  if (!attempt("reading", key, [&] { entry = store_.get(key); })) return std::nullopt;
  if (!entry || entry->type != type) return std::nullopt;
  return entry->value;
}

void StoredPreferences::write(const std::string& key, const char* type, const KeyValueStore::Value& value) {
  attempt("setting", key, [&] { store_.set(key, type, value); });
}

int StoredPreferences::getInt(const std::string& key, int defaultValue) {
  std::optional<KeyValueStore::Value> value = read(key, kInt);
  const auto* number = value ? std::get_if<int64_t>(&*value) : nullptr;
  // The store holds 64-bit integers. A row with 3000000000 gives the default, where a bare cast
  // would typically wrap to -1294967296.
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
    return defaultValue;
  return int(*number);
}

float StoredPreferences::getFloat(const std::string& key, float defaultValue) {
  std::optional<KeyValueStore::Value> value = read(key, kFloat);
  if (!value) return defaultValue;
  // SQLite keeps a NaN as NULL; a float row with NULL is the NaN that was set.
  if (std::holds_alternative<std::monostate>(*value)) return std::numeric_limits<float>::quiet_NaN();
  if (const auto* real = std::get_if<double>(&*value)) return float(*real);
  // setFloat() writes doubles, but the untyped column can also hold an integer: a float row with 3
  // reads as 3.0f.
  if (const auto* number = std::get_if<int64_t>(&*value)) return float(*number);
  return defaultValue;
}

std::string StoredPreferences::getString(const std::string& key, const std::string& defaultValue) {
  std::optional<KeyValueStore::Value> value = read(key, kString);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? *text : defaultValue;
}

// Widened so that the value is held as the int64_t that getInt() looks for.
void StoredPreferences::setInt(const std::string& key, int value) { write(key, kInt, int64_t(value)); }

// NaN is written as an empty value, which getFloat() turns back into NaN; other floats widen to
// double without loss.
void StoredPreferences::setFloat(const std::string& key, float value) {
  write(key, kFloat, std::isnan(value) ? KeyValueStore::Value{} : KeyValueStore::Value{double(value)});
}

void StoredPreferences::setString(const std::string& key, const std::string& value) {
  write(key, kString, value);
}

// False also when the store fails, so it does not prove that the key is absent.
bool StoredPreferences::hasKey(const std::string& key) {
  bool found = false;
  attempt("reading", key, [&] { found = store_.has(key); });
  return found;
}

void StoredPreferences::deleteKey(const std::string& key) {
  attempt("deleting", key, [&] { store_.remove(key); });
}

void StoredPreferences::deleteAll() {
  attempt("deleting every key", "", [&] { store_.removeAll(); });
}

}  // namespace engine
