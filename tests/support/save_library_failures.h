// The ways the save library's file can be out of reach when a run starts, each with the way to mend it,
// for the tests of what the game does then (the tests run as root, so permissions go through the
// store's restricted file layer).
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace testing_support {

struct SaveLibraryFailure {
  const char* what;
  // Makes save.sqlite in the data folder unusable; gives the call that mends it.
  std::function<std::function<void()>(const std::filesystem::path& data)> apply;
};

// Locked by another program, no permission on the file, a read-only data folder.
std::vector<SaveLibraryFailure> SaveLibraryFailures();

}  // namespace testing_support
