// The application settings every benchmark runs with: log lines not printed, a data folder of its own
// under the temporary folder.
#pragma once

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"

inline engine::AppConfig benchConfig(const char* folder = "gunsim-bench") {
  engine::setLogPrinting(false);
  engine::AppConfig config;
  config.dataDirectory = std::filesystem::temp_directory_path() / folder;
  return config;
}
