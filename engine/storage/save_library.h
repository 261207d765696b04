// The key-value save library: typed values under string keys, kept as JSON in "save.sqlite" in the
// application's data directory.
//
// save<T> converts the value with nlohmann::json (to_json) and stores the text together with
// SaveTypeName<T>, replacing what the key held. load<T> throws std::runtime_error when the key is
// missing, when it holds a value saved as another type, or when the stored JSON does not convert to T
// (from_json). Each save or delete is one transaction: a crash or kill at any moment leaves the old or
// the new value. The raw operations hand out and take the stored text as it is, so a caller can keep an
// unreadable value under another key before replacing it.
//
// Failures of the store itself are StoreErrors (a StoreUnavailable while the file cannot be opened; see
// KeyValueStore), so a caller can tell "the store cannot be read" from "this value cannot be read".
//
// Meant for the main thread like the rest of the engine, but safe to call from a worker.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/application.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/save_type_name.h"

namespace engine {

class SaveLibrary : public Service {
 public:
  // Opens (or creates) save.sqlite in the application's data directory; never raises (see
  // KeyValueStore for a file that cannot be opened).
  explicit SaveLibrary(Application& app);

  // Stores value under key, replacing what was there; throws std::runtime_error when the value has no
  // JSON form (a text that is not UTF-8), StoreError when the store fails.
  template <class T>
  void save(const std::string& key, const T& value) {
    std::string text;
    try {
      text = nlohmann::json(value).dump();
    } catch (const nlohmann::json::exception& error) {
      throw std::runtime_error("SaveLibrary: the value for key \"" + key +
                               "\" cannot be saved: " + error.what());
    }
    saveRaw(key, SaveTypeName<T>::name(), text);
  }

  // The value under key, as saved by save<T>.
  template <class T>
  T load(const std::string& key) {
    Entry entry = loadEntry(key);
    const std::string expected = SaveTypeName<T>::name();
    if (entry.typeTag != expected) {
      throw std::runtime_error("SaveLibrary: key \"" + key + "\" holds " + entry.typeTag + ", not " +
                               expected);
    }
    try {
      return nlohmann::json::parse(entry.text).template get<T>();
    } catch (const nlohmann::json::exception& error) {
      throw std::runtime_error("SaveLibrary: key \"" + key + "\" does not hold a readable " + expected +
                               ": " + error.what());
    }
  }

  bool keyExists(const std::string& key);
  // Removes the key; a missing key is left alone.
  void deleteKey(const std::string& key);
  // Removes every key (stored preferences are a separate store and stay).
  void deleteAll();

  // The stored text under key, whatever its type and whether or not it still reads; none when missing.
  std::optional<std::string> loadRaw(const std::string& key);
  // Stores text as it is under key with the given type tag, replacing what was there.
  void saveRaw(const std::string& key, const std::string& typeTag, const std::string& text);

  // False while save.sqlite cannot be opened (tries again first when the last try is a second old).
  bool available() { return store_.available(); }
  const std::filesystem::path& path() const { return store_.path(); }

 private:
  struct Entry {
    std::string typeTag;
    std::string text;
  };
  // The entry under key; throws std::runtime_error when the key is missing.
  Entry loadEntry(const std::string& key);

  KeyValueStore store_;
};

}  // namespace engine
