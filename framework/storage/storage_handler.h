// Typed save, load, key test and key delete on the engine's key-value save library (the running
// application's default store). It adds no handling of its own: what the library raises reaches the
// caller, so callers test IsExitKey before LoadData.
#pragma once

#include <string>

#include "engine/storage/save_library.h"

namespace gunsim {

class StorageHandler {
 public:
  // Stores obj under the key, replacing what was there.
  template <class T>
  void SaveData(const std::string& fileName, const T& obj) {
    Library().save<T>(fileName, obj);
  }
  // The value under the key; throws std::runtime_error when the key is missing or holds another type.
  template <class T>
  T LoadData(const std::string& fileName) {
    return Library().load<T>(fileName);
  }
  bool IsExitKey(const std::string& fileName);
  // Deletes the key when it exists; nothing otherwise.
  void DeleteKey(const std::string& key);

 private:
  static engine::SaveLibrary& Library();
};

}  // namespace gunsim
