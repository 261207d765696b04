// The application's data folder as the stores meet it: made when missing and checked to be a folder the
// game may read and write in. A folder that cannot be used is reported once, with its path and the
// system's reason; the stores then keep nothing until it can be used.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/application.h"

namespace engine {

class DataFolder : public Service {
 public:
  // Checks the application's data folder, and logs an error when it cannot be used.
  explicit DataFolder(Application& app);

  // The folder; "." when the application names none.
  const std::filesystem::path& path() const { return path_; }
  // Why the folder cannot be used, or empty when it can. With checkAgain the folder is looked at anew
  // (without a second report), so a folder mended during the run is noticed.
  std::string problem(bool checkAgain = false);

 private:
  std::string check() const;
  std::filesystem::path path_;
  std::mutex mutex_;
  std::string problem_;
};

}  // namespace engine
