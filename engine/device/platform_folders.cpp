// The platform's folders.
#include "engine/device/platform_folders.h"

#include <cstdlib>

#include "engine/core/engine.h"

namespace engine {

// The folder is chosen once, at construction, so later changes to HOME have no effect; an empty
// HOME counts as unset, and no folder is created here.
PlatformFolders::PlatformFolders(Application& app) {
  const char* home = std::getenv("HOME");
  if (app.headless())
    desktop_ = app.dataDirectory() / "Desktop";
  else if (home && *home)
    desktop_ = std::filesystem::path(home) / "Desktop";
  else
    desktop_ = app.dataDirectory();
}

PlatformFolders& PlatformFolders::current() { return app().service<PlatformFolders>(); }

}  // namespace engine
