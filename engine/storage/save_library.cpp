// The key-value save library on the shared key-value table, in save.sqlite.
#include "engine/storage/save_library.h"

namespace engine {
namespace {

// Values are JSON texts; an entry written as another kind (by hand, or by an old tool) reads as its text.
std::string textOf(const KeyValueStore::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  if (const auto* real = std::get_if<double>(&value)) return nlohmann::json(*real).dump();
  return "null";
}

}  // namespace

SaveLibrary::SaveLibrary(Application& app)
    : store_(app, {"save.sqlite", "entries",
                   "CREATE TABLE IF NOT EXISTS entries ("
                   "key TEXT PRIMARY KEY NOT NULL, "
                   "type TEXT NOT NULL, "
                   "value TEXT NOT NULL)"}) {}

bool SaveLibrary::keyExists(const std::string& key) { return store_.has(key); }

void SaveLibrary::deleteKey(const std::string& key) { store_.remove(key); }

void SaveLibrary::deleteAll() { store_.removeAll(); }

std::optional<std::string> SaveLibrary::loadRaw(const std::string& key) {
  std::optional<KeyValueStore::Entry> entry = store_.get(key);
  if (!entry) return std::nullopt;
  return textOf(entry->value);
}

void SaveLibrary::saveRaw(const std::string& key, const std::string& typeTag, const std::string& text) {
  store_.set(key, typeTag, text);
}

SaveLibrary::Entry SaveLibrary::loadEntry(const std::string& key) {
  std::optional<KeyValueStore::Entry> entry = store_.get(key);
  if (!entry) throw std::runtime_error("SaveLibrary: key \"" + key + "\" not found");
  return Entry{entry->type, textOf(entry->value)};
}

}  // namespace engine
