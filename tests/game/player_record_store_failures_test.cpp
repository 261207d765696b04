// The player record when the save library cannot be read: the run plays on a record in memory, the
// stored record is never overwritten unread (not even once the store works again in the same run), the
// log says so once, and the game never waits long for the store.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/storage/save_library.h"
#include "framework/storage/storage_handler.h"
#include "game/data/helper_manager.h"
#include "tests/support/app_fixture.h"
#include "tests/support/foreign_lock.h"
#include "tests/support/save_library_failures.h"

namespace gunsim {
namespace {

using testing_support::ForeignLock;

class PlayerRecordStoreFailuresTest : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    clock_ = std::make_shared<engine::ManualMonotonicClock>();
    config.realClock = clock_;
  }
  engine::SaveLibrary& library() { return app().service<engine::SaveLibrary>(); }

  static DataPlayer Progress() {
    DataPlayer record;
    record.currentGunMode_3 = 2;
    record.levelMode3 = {4, 0, 1, 0, 0, 0, 0, 0};
    record.isFlash = false;
    record.isFirstOpen = false;
    record.listNumberAdsModeShooting = {0, 2, 3};
    return record;
  }

  // Lines that start and end so.
  int countLines(const std::string& start, const std::string& end) {
    int count = 0;
    for (const auto& line : log().lines()) count += line.text.starts_with(start) && line.text.ends_with(end);
    return count;
  }

  std::shared_ptr<engine::ManualMonotonicClock> clock_;
};

TEST_F(PlayerRecordStoreFailuresTest, AStoreThatCannotBeOpenedIsNeverSavedOver) {
  HelperManager::SetDataPlayer(Progress());
  HelperManager::Save();

  for (const auto& failure : testing_support::SaveLibraryFailures()) {
    SCOPED_TRACE(failure.what);
    restartApp();
    log().clear();
    const auto started = std::chrono::steady_clock::now();
    std::function<void()> mend = failure.apply(dataDir());

    // The run starts on a fresh record in memory, and says so once.
    DataPlayer& record = HelperManager::DataPlayer();
    EXPECT_EQ(record, DataPlayer{});
    EXPECT_FALSE(HelperManager::SavesToStore());
    EXPECT_EQ(countLines("[HelperManager] The save library cannot be read (save.sqlite cannot be used: ",
                         "); this run plays on a record in memory and saves nothing, so the stored record "
                         "stays as it is"),
              1);
    EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 2);  // the store's cause and the record's road

    // Play goes on and saves are asked for, also once the store works again.
    record.currentGunMode_2 = 5;
    for (int i = 0; i < 10; ++i) HelperManager::Save();
    mend();
    clock_->advance(1.0);
    HelperManager::Save();
    EXPECT_EQ(HelperManager::DataPlayer().currentGunMode_2, 5);
    EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 2);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(waited, 1.0);

    // After a restart the original record is there as it was.
    restartApp();
    EXPECT_EQ(HelperManager::DataPlayer(), Progress());
    EXPECT_TRUE(HelperManager::SavesToStore());
  }
}

TEST_F(PlayerRecordStoreFailuresTest, AnUnreadableRecordThatCannotBeKeptAsideIsNotReplaced) {
  library().saveRaw("Zem_Data", "DataPlayer", "{\"levelMode3\": \"three\"}");
  restartApp();
  ASSERT_TRUE(library().keyExists("Zem_Data"));  // the store is open and can be read
  {
    // Another program holds the writes, so the copy under "Zem_Data.unreadable" cannot be written.
    ForeignLock writes(dataDir() / "save.sqlite", ForeignLock::Kind::Writes);
    EXPECT_EQ(HelperManager::DataPlayer(), DataPlayer{});
  }
  EXPECT_FALSE(HelperManager::SavesToStore());
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);
  EXPECT_EQ(
      countLines("[HelperManager] The saved player record under \"Zem_Data\" cannot be read (",
                 ") and cannot be kept aside (save.sqlite: database is locked (database is locked)); this "
                 "run plays on a record in memory and saves nothing, so the stored record stays as it is"),
      1);
  HelperManager::Save();
  EXPECT_FALSE(library().keyExists("Zem_Data.unreadable"));
  EXPECT_EQ(library().loadRaw("Zem_Data"), "{\"levelMode3\": \"three\"}");
}

TEST_F(PlayerRecordStoreFailuresTest, AFailedSaveIsReportedOnceAndTheNextSaveTriesAgain) {
  HelperManager::DataPlayer().currentGunMode_2 = 1;
  {
    ForeignLock writes(dataDir() / "save.sqlite", ForeignLock::Kind::Writes);
    for (int i = 0; i < 3; ++i) HelperManager::Save();
  }
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log().containsPrefix("[HelperManager] The player record could not be saved ("));
  HelperManager::Save();
  EXPECT_EQ(StorageHandler().LoadData<DataPlayer>("Zem_Data").currentGunMode_2, 1);
}

TEST_F(PlayerRecordStoreFailuresTest, ADamagedSaveFileGivesAFreshRecordThatIsSaved) {
  HelperManager::SetDataPlayer(Progress());
  HelperManager::Save();
  shutdownApp();
  std::filesystem::resize_file(dataDir() / "save.sqlite", 3000);
  restartApp();
  EXPECT_EQ(HelperManager::DataPlayer(), DataPlayer{});
  EXPECT_TRUE(HelperManager::SavesToStore());
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "save.sqlite.damaged"));
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);
  restartApp();
  log().clear();
  EXPECT_EQ(HelperManager::DataPlayer(), DataPlayer{});
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace gunsim
