// Copying a stored value aside in the running application's save library.
#include "framework/storage/keep_aside.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/storage/save_library.h"

namespace gunsim {

void KeepStoredValueAside(const std::string& key, const std::string& asideKey) {
  auto& library = engine::app().service<engine::SaveLibrary>();
  const std::optional<std::string> raw = library.loadRaw(key);
  if (!raw) throw std::runtime_error("the value is gone");
  library.saveRaw(asideKey, "unreadable", *raw);
}

}  // namespace gunsim
