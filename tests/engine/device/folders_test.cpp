// The platform's desktop folder: inside the data directory for headless runs, the user's desktop for
// windowed ones, and wherever a script points it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/device/platform_folders.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::PlatformFolders;

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class Folders : public testing_support::AppFixture {};

TEST_F(Folders, HeadlessRunsKeepTheDesktopInsideTheDataDirectory) {
  EXPECT_EQ(PlatformFolders::current().desktopDirectory(), dataDir() / "Desktop");
  PlatformFolders::current().setDesktopDirectory(dataDir() / "elsewhere");
  EXPECT_EQ(PlatformFolders::current().desktopDirectory(), dataDir() / "elsewhere");
}

class WindowedFolders : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override { config.headless = false; }
};

TEST_F(WindowedFolders, WindowedRunsReportTheUsersDesktop) {
  {
    ScopedEnv home("HOME", "/home/player");
    PlatformFolders folders(app());
    EXPECT_EQ(folders.desktopDirectory(), std::filesystem::path("/home/player/Desktop"));
  }
  ScopedEnv noHome("HOME", nullptr);
  PlatformFolders folders(app());
  EXPECT_EQ(folders.desktopDirectory(), dataDir());
}

}  // namespace
