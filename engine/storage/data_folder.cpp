// The data folder's check and its one report.
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/storage_access.h"

namespace engine {

DataFolder::DataFolder(Application& app)
    : path_(app.dataDirectory().empty() ? std::filesystem::path(".") : app.dataDirectory()) {
  problem_ = check();
  if (!problem_.empty()) {
    logError("Storage: the data folder " + path_.string() + " cannot be used (" + problem_ +
             "); nothing is saved until it can be");
  }
}

std::string DataFolder::problem(bool checkAgain) {
  // Held through both the check and the copy of the result, so concurrent callers never see
  // problem_ half written.
  std::lock_guard lock(mutex_);
  if (checkAgain) problem_ = check();
  return problem_;
}

std::string DataFolder::check() const {
  std::error_code error;
  const auto status = std::filesystem::status(path_, error);
  // Tested before the error code, because a missing path may set that too, and here it means the
  // folder should be made rather than reported.
  if (status.type() == std::filesystem::file_type::not_found) {
    std::filesystem::create_directories(path_, error);
    if (error) return "it does not exist and cannot be made: " + error.message();
  } else if (error) {
    return error.message();
  } else if (status.type() != std::filesystem::file_type::directory) {
    return "it is a file, not a folder";
  }
  if (storageAccessOf(path_) != StorageAccess::Full) return std::strerror(EACCES);
  // AT_EACCESS tests the effective user, the one file operations run as. X_OK is included because
  // a folder needs search permission before files in it can be opened.
  if (::faccessat(AT_FDCWD, path_.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0) return std::strerror(errno);
  return {};
}

}  // namespace engine
