// The stores when their files cannot be used: locked by another program, not permitted, read-only, in a
// data folder that cannot be used, or damaged. Nothing raises out of a store's making, nothing stored
// is overwritten or lost, each cause is logged once, and the main thread never waits long.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/save_library.h"
#include "engine/storage/storage_access.h"
#include "engine/storage/stored_preferences.h"
#include "tests/support/app_fixture.h"
#include "tests/support/foreign_lock.h"

namespace {

using engine::StorageAccess;
using testing_support::AppFixture;
using testing_support::ForeignLock;

class StoreFailuresTest : public AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    clock_ = std::make_shared<engine::ManualMonotonicClock>();
    config.realClock = clock_;
    if (!dataDirOverride_.empty()) config.dataDirectory = dataDirOverride_;
  }

  engine::SaveLibrary& saves() { return app().service<engine::SaveLibrary>(); }
  engine::StoredPreferences& prefs() { return app().service<engine::StoredPreferences>(); }

  // A save and a preference to look for after each failure.
  void storeOriginals() {
    saves().save("Zem_Data", std::vector<int>{3, 1, 4});
    prefs().setInt("DebugModeIsOn", 1);
    restartApp();
  }
  void expectOriginals() {
    EXPECT_EQ(saves().load<std::vector<int>>("Zem_Data"), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(prefs().getInt("DebugModeIsOn"), 1);
  }
  // While a store cannot be used: loads and saves raise, preferences give defaults and keep nothing.
  void expectUnavailable() {
    EXPECT_FALSE(saves().available());
    EXPECT_THROW(saves().keyExists("Zem_Data"), engine::StoreUnavailable);
    EXPECT_THROW(saves().save("Zem_Data", std::vector<int>{}), engine::StoreUnavailable);
    EXPECT_FALSE(prefs().available());
    EXPECT_EQ(prefs().getInt("DebugModeIsOn", -1), -1);
    prefs().setInt("DebugModeIsOn", 0);
    EXPECT_FALSE(prefs().hasKey("DebugModeIsOn"));
  }
  // A second of real time later the stores try their files again.
  void letStoresRetry() { clock_->advance(1.0); }

  std::shared_ptr<engine::ManualMonotonicClock> clock_;
  std::filesystem::path dataDirOverride_;
};

TEST_F(StoreFailuresTest, ALockedStoreIsNotOverwrittenAndTheGameDoesNotWaitForIt) {
  storeOriginals();
  const auto started = std::chrono::steady_clock::now();
  {
    ForeignLock saveLock(dataDir() / "save.sqlite");
    ForeignLock prefsLock(dataDir() / "preferences.sqlite");
    expectUnavailable();
    // Many uses while locked: none of them waits again.
    for (int i = 0; i < 20; ++i) {
      EXPECT_THROW(saves().loadRaw("Zem_Data"), engine::StoreUnavailable);
      EXPECT_EQ(prefs().getString("DebugModeIsOn", "x"), "x");
    }
    letStoresRetry();
    EXPECT_FALSE(saves().available());
  }
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(waited, 1.0);

  // Each store said what happened, once.
  EXPECT_TRUE(
      log().contains(engine::LogLevel::Error,
                     "Storage: " + (dataDir() / "save.sqlite").string() +
                         " cannot be opened (it is locked by another program); nothing is read from it "
                         "or saved to it until it can be"));
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 2);

  // Unlocked within the same run: the stores open again and hold what they held.
  letStoresRetry();
  expectOriginals();
  EXPECT_TRUE(log().contains(engine::LogLevel::Info,
                             "Storage: " + (dataDir() / "save.sqlite").string() + " can be used again"));
  restartApp();
  expectOriginals();
}

TEST_F(StoreFailuresTest, AStoreLockedAfterItOpenedMakesTheGameWaitOnlyOnce) {
  storeOriginals();
  ASSERT_TRUE(saves().available() && prefs().available());
  const auto started = std::chrono::steady_clock::now();
  {
    // Another program holds the writes of both files: what is stored can still be read.
    ForeignLock saveWrites(dataDir() / "save.sqlite", ForeignLock::Kind::Writes);
    ForeignLock prefsWrites(dataDir() / "preferences.sqlite", ForeignLock::Kind::Writes);
    for (int i = 0; i < 20; ++i) {
      EXPECT_THROW(saves().save("Zem_Data", std::vector<int>{i}), engine::StoreError);
      prefs().setInt("DebugModeIsOn", 0);
      EXPECT_EQ(saves().load<std::vector<int>>("Zem_Data"), (std::vector<int>{3, 1, 4}));
    }
    EXPECT_EQ(prefs().getInt("DebugModeIsOn"), 1);  // a set that did not get through is not kept
  }
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(waited, 1.0);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);  // the preferences' report; saves raise

  // Let go: the next writes get through.
  saves().save("Zem_Data", std::vector<int>{2, 7});
  prefs().setInt("DebugModeIsOn", 2);
  restartApp();
  EXPECT_EQ(saves().load<std::vector<int>>("Zem_Data"), (std::vector<int>{2, 7}));
  EXPECT_EQ(prefs().getInt("DebugModeIsOn"), 2);
}

TEST_F(StoreFailuresTest, FilesAndFoldersWithoutPermissionKeepTheirValues) {
  struct Case {
    const char* what;
    const char* restricted;  // a file name, or "" for the data folder
    StorageAccess access;
    const char* reason;  // in the error line
  } cases[] = {
      {"files without permission", "file", StorageAccess::None, "Permission denied"},
      {"read-only files", "file", StorageAccess::ReadOnly, "it can only be read, not written"},
      {"a folder without permission", "", StorageAccess::None, "Permission denied"},
      {"a read-only folder", "", StorageAccess::ReadOnly, "Permission denied"},
  };
  storeOriginals();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartApp();
    log().clear();
    if (std::string(c.restricted).empty()) {
      engine::restrictStorageAccess(dataDir(), c.access);
    } else {
      engine::restrictStorageAccess(dataDir() / "save.sqlite", c.access);
      engine::restrictStorageAccess(dataDir() / "preferences.sqlite", c.access);
    }
    expectUnavailable();
    EXPECT_EQ(log().countLevel(engine::LogLevel::Error), std::string(c.restricted).empty() ? 1 : 2);
    bool named = false;
    for (const auto& line : log().lines())
      named |= line.text.find(dataDir().string()) != std::string::npos &&
               line.text.find(c.reason) != std::string::npos;
    EXPECT_TRUE(named) << "no error names the path and the reason";

    // Permission given back within the run: the stores open again with their values.
    engine::restrictStorageAccess(dataDir(), StorageAccess::Full);
    engine::restrictStorageAccess(dataDir() / "save.sqlite", StorageAccess::Full);
    engine::restrictStorageAccess(dataDir() / "preferences.sqlite", StorageAccess::Full);
    letStoresRetry();
    expectOriginals();
  }
  restartApp();
  expectOriginals();
}

TEST_F(StoreFailuresTest, ADataFolderThatCannotBeUsedIsReportedOnceWithItsPathAndReason) {
  const std::filesystem::path file = dataDir() / "a-file";
  engine::writeFileAtomic(file, "not a folder");
  struct Case {
    const char* what;
    std::filesystem::path folder;
    const char* reason;
  } cases[] = {
      {"a regular file", file, "it is a file, not a folder"},
      {"below a regular file", file / "data", "it does not exist and cannot be made: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dataDirOverride_ = c.folder;
    restartApp();
    log().clear();
    EXPECT_FALSE(saves().available());
    EXPECT_EQ(prefs().getInt("DebugModeIsOn", -1), -1);
    EXPECT_THROW(saves().save("Zem_Data", 1), engine::StoreUnavailable);
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_EQ(log().lines()[0].text, "Storage: the data folder " + c.folder.string() + " cannot be used (" +
                                         c.reason + "); nothing is saved until it can be");
  }
  EXPECT_EQ(engine::readFile(file), "not a folder");
}

TEST_F(StoreFailuresTest, ADamagedFileIsKeptAsideAndANewStoreStarts) {
  struct Damage {
    const char* what;
    void (*apply)(const std::filesystem::path&);
  } damages[] = {
      {"random bytes",
       [](const std::filesystem::path& file) {
         std::string bytes;
         for (int i = 0; i < 5000; ++i) bytes += char(i * 7919 % 251);
         engine::writeFileAtomic(file, bytes);
       }},
      {"cut short", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 5000); }},
      {"empty", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
  };
  for (const char* name : {"save.sqlite", "preferences.sqlite"}) {
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(name) + ", " + damage.what);
      const std::filesystem::path file = dataDir() / name;
      const std::filesystem::path aside = dataDir() / (std::string(name) + ".damaged");
      std::filesystem::remove(aside);
      storeOriginals();
      shutdownApp();
      damage.apply(file);
      const std::optional<std::string> damaged = engine::readFile(file);
      restartApp();
      log().clear();

      // The damaged store gives what a new one gives; the other store is untouched.
      if (std::string(name) == "save.sqlite") {
        EXPECT_FALSE(saves().keyExists("Zem_Data"));
        EXPECT_EQ(prefs().getInt("DebugModeIsOn"), 1);
      } else {
        EXPECT_EQ(prefs().getInt("DebugModeIsOn", -1), -1);
        EXPECT_EQ(saves().load<std::vector<int>>("Zem_Data"), (std::vector<int>{3, 1, 4}));
      }
      ASSERT_EQ(log().countLevel(engine::LogLevel::Error), 1);
      EXPECT_TRUE(log().containsPrefix("Storage: " + file.string() + " is damaged ("));
      EXPECT_TRUE(log().lines()[0].text.ends_with("; it is kept as " + aside.string() +
                                                  " and a new, empty one is started"));
      EXPECT_EQ(engine::readFile(aside), damaged);

      // The new store works and keeps what is saved in it.
      saves().save("Zem_Data", std::vector<int>{3, 1, 4});
      prefs().setInt("DebugModeIsOn", 1);
      restartApp();
      expectOriginals();
      EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);
    }
  }
}

TEST_F(StoreFailuresTest, AnEarlierDamagedCopyIsNotOverwritten) {
  storeOriginals();
  for (const char* expected : {"save.sqlite.damaged", "save.sqlite.damaged-2"}) {
    shutdownApp();
    engine::writeFileAtomic(dataDir() / "save.sqlite", std::string("damaged ") + expected);
    restartApp();
    EXPECT_FALSE(saves().keyExists("Zem_Data"));
    EXPECT_EQ(engine::readFile(dataDir() / expected), std::string("damaged ") + expected);
  }
  EXPECT_EQ(engine::readFile(dataDir() / "save.sqlite.damaged"), "damaged save.sqlite.damaged");
}

}  // namespace
