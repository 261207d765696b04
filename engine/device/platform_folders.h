// Folders the platform reports besides the persistent data directory: the desktop folder, where the
// framework's capture tool writes its pictures.
//
// A windowed run reports the user's desktop ($HOME/Desktop; the data directory when HOME is not set).
// A headless run (tests, scenarios) reports "Desktop" inside the data directory, so that it never
// writes outside it. Scripts and tests may point it anywhere.
#pragma once

#include <filesystem>

#include "engine/core/application.h"

namespace engine {

class PlatformFolders : public Service {
 public:
  explicit PlatformFolders(Application& app);
  static PlatformFolders& current();

  const std::filesystem::path& desktopDirectory() const { return desktop_; }
  void setDesktopDirectory(std::filesystem::path folder) { desktop_ = std::move(folder); }

 private:
  std::filesystem::path desktop_;
};

}  // namespace engine
