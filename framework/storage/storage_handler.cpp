// Access to the running application's save library.
#include "framework/storage/storage_handler.h"

#include "engine/core/engine.h"

namespace gunsim {

engine::SaveLibrary& StorageHandler::Library() { return engine::app().service<engine::SaveLibrary>(); }

bool StorageHandler::IsExitKey(const std::string& fileName) { return Library().keyExists(fileName); }

void StorageHandler::DeleteKey(const std::string& key) { Library().deleteKey(key); }

}  // namespace gunsim
