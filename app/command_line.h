// The gunsim command line: its options, read with CLI11, which also writes --help and the errors.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gunsim_app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitScenarioFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitScreenshotFailed = 3;

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> scenario;
  std::optional<std::filesystem::path> screenshot;
  std::optional<double> seconds;
  std::optional<std::string> scene;
  std::filesystem::path dataDir = "gunsim-data";
  bool dataDirGiven = false;  // --data-dir was on the command line
  int windowWidth = 540, windowHeight = 960;
};

// Fills options; returns an exit status when the program should stop at once (after --help, or after
// writing what is wrong with the arguments).
std::optional<int> parseCommandLine(int argc, char** argv, Options& options);

}  // namespace gunsim_app
