// Atomic file writes, reads and deletes.
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <system_error>

#include "tests/support/app_fixture.h"

namespace {

using testing_support::TempDir;

// Writes, reads and deletes a file in a fresh temporary folder, then checks both the results and
// what is left in the folder. folderEntries sorts the names because directory_iterator gives them
// in no set order, so one comparison with the expected list catches a leftover under whatever
// name. A missing file is an ordinary answer (false or nullopt), while a read or write that cannot
// be done raises std::system_error.
std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FilesTest, AWriteReplacesTheWholeContentAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto path = dir.path() / "game.gd";
  const std::string large(100000, 'x');
  // The length 8 is passed because the text starts with a NUL: built from the pointer alone, the
  // string would be empty.
  const std::string small("\x00\x01small\xff", 8);

  engine::writeFileAtomic(path, large);
  EXPECT_EQ(engine::readFile(path), large);
  engine::writeFileAtomic(path, small);
  EXPECT_EQ(engine::readFile(path), small);
  engine::writeFileAtomic(path, "");
  EXPECT_EQ(engine::readFile(path), "");
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"game.gd"});
}

TEST(FilesTest, MissingFilesReadAsNoneAndDeleteAsNothing) {
  TempDir dir;
  const auto path = dir.path() / "game.gd";
  EXPECT_FALSE(engine::fileExists(path));
  // nullopt keeps a missing file apart from an empty one, which reads as "".
  EXPECT_EQ(engine::readFile(path), std::nullopt);
  EXPECT_FALSE(engine::deleteFile(path));

  engine::writeFileAtomic(path, "data");
  EXPECT_TRUE(engine::fileExists(path));
  EXPECT_TRUE(engine::deleteFile(path));
  EXPECT_FALSE(engine::fileExists(path));
  EXPECT_EQ(engine::readFile(path), std::nullopt);
  EXPECT_FALSE(engine::fileExists(dir.path()));  // a folder is not a file
}

TEST(FilesTest, FailuresRaiseAndLeaveNothingBehind) {
  TempDir dir;
  // No such folder.
  EXPECT_THROW(engine::writeFileAtomic(dir.path() / "absent" / "game.gd", "data"), std::system_error);
  // The target is a folder: the rename fails after the data was written, and the temporary file goes.
  std::filesystem::create_directory(dir.path() / "taken");
  // Gives the folder some content, so the check below can tell an untouched folder from one
  // removed and made anew.
  std::filesystem::create_directory(dir.path() / "taken" / "inner");
  EXPECT_THROW(engine::writeFileAtomic(dir.path() / "taken", "data"), std::system_error);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken" / "inner"));
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"taken"});
  // A folder cannot be read as a file.
  EXPECT_THROW(engine::readFile(dir.path() / "taken"), std::system_error);
}

}  // namespace
