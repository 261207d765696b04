// The player record: created with its defaults on first use, kept whole under "Zem_Data", read back
// field by field after a restart, and replaced (kept aside) when the stored value cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/storage/save_library.h"
#include "framework/storage/storage_handler.h"
#include "game/data/helper_manager.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

// Gives the tests two views past HelperManager: the raw library, for planting and reading stored
// text, and the decoded record as it stands in the store.
class HelperManagerTest : public testing_support::AppFixture {
 protected:
  engine::SaveLibrary& library() { return app().service<engine::SaveLibrary>(); }
  // Reads through a StorageHandler of its own, so it shows what has been saved and not the record
  // HelperManager holds in memory.
  DataPlayer stored() { return StorageHandler().LoadData<DataPlayer>("Zem_Data"); }
};

TEST_F(HelperManagerTest, TheFirstReadCreatesTheDefaultRecordAndSavesItAtOnce) {
  // Without this check the keyExists below would prove nothing; the key has to come from the
  // DataPlayer() call between them.
  ASSERT_FALSE(library().keyExists("Zem_Data"));
  DataPlayer& record = HelperManager::DataPlayer();
  EXPECT_EQ(record.currentGunMode_2, 0);
  EXPECT_EQ(record.currentGunMode_3, 0);
  EXPECT_EQ(record.levelMode3, std::vector<int32_t>(8, 0));
  EXPECT_TRUE(record.isHaptic && record.isEffect && record.isFlash && record.isFirstOpen);
  EXPECT_TRUE(record.listNumberAdsModeShooting.empty());
  EXPECT_TRUE(record.listNumberAdsModeFps.empty());
  EXPECT_TRUE(record.listNumberAdsModeFpsTarget.empty());
  ASSERT_TRUE(library().keyExists("Zem_Data"));
  EXPECT_EQ(stored(), DataPlayer{});
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 0);
}

TEST_F(HelperManagerTest, OneRecordServesTheRunAndChangesWaitForASave) {
  DataPlayer& record = HelperManager::DataPlayer();
  EXPECT_EQ(&record, &HelperManager::DataPlayer());
  // The reference points into the live record, so this write is visible to the whole run at once,
  // while the store keeps the old value until Save().
  record.isFlash = false;
  EXPECT_TRUE(stored().isFlash);
  HelperManager::Save();
  EXPECT_FALSE(stored().isFlash);

  DataPlayer replacement;
  replacement.currentGunMode_2 = 4;
  HelperManager::SetDataPlayer(replacement);
  EXPECT_EQ(HelperManager::DataPlayer().currentGunMode_2, 4);
  EXPECT_EQ(stored().currentGunMode_2, 0);  // the setter does not save
}

TEST_F(HelperManagerTest, TheRecordComesBackFieldByFieldAfterARestart) {
  DataPlayer& record = HelperManager::DataPlayer();
  record.currentGunMode_2 = 3;
  record.currentGunMode_3 = 5;
  // The numbers differ in place and length from the defaults, so an entry that is lost, shifted or
  // read into another list makes the comparison fail.
  record.levelMode3 = {0, 3, 0, 8, 1, 0, 0, 2};
  record.isHaptic = false;
  record.isEffect = true;
  record.isFlash = false;
  record.isFirstOpen = false;
  record.listNumberAdsModeShooting = {0, 0, 1, 0, 2, 3, 0, 1};
  record.listNumberAdsModeFps = {3, 0, 2};
  record.listNumberAdsModeFpsTarget = {0, 1, 0, 2, 0, 3, 0, 0};
  // This has to be a copy: record refers to the live object, which cannot serve as the expected
  // value once the app has restarted.
  const DataPlayer saved = record;
  HelperManager::Save();

  restartApp();
  const DataPlayer& back = HelperManager::DataPlayer();
  EXPECT_EQ(back, saved);
  // The whole-record check above does not stop the test, so these lines name the list that came
  // back wrong.
  EXPECT_EQ(back.levelMode3, saved.levelMode3);
  EXPECT_EQ(back.listNumberAdsModeShooting, saved.listNumberAdsModeShooting);
  EXPECT_EQ(back.listNumberAdsModeFps, saved.listNumberAdsModeFps);
  EXPECT_EQ(back.listNumberAdsModeFpsTarget, saved.listNumberAdsModeFpsTarget);
  EXPECT_FALSE(back.isFlash);
}

TEST_F(HelperManagerTest, ARecordUnderAnotherKeyIsNotFound) {
  DataPlayer other;
  other.currentGunMode_2 = 2;
  // Keys are matched by exact case, so a record under "zem_data" leaves "Zem_Data" without a
  // value, and the read below creates the defaults there.
  StorageHandler().SaveData("zem_data", other);
  EXPECT_EQ(HelperManager::DataPlayer(), DataPlayer{});
  EXPECT_EQ(stored(), DataPlayer{});
}

TEST_F(HelperManagerTest, AnUnreadableStoredValueIsKeptAsideAndAFreshRecordStarts) {
  struct Case {
    const char* what;
    const char* type;
    const char* text;
  } cases[] = {
      {"not JSON", "DataPlayer", "{\"currentGunMode_2\": 1,"},
      {"a field of another type", "DataPlayer", "{\"levelMode3\": \"three\"}"},
      {"a number out of range", "DataPlayer", "{\"currentGunMode_3\": 99999999999}"},
      {"not a record", "DataPlayer", "[1, 2, 3]"},
      {"a value of another type", "int32", "7"},
  };
  // All cases share one library, so each pass also shows that a copy kept aside by the pass before
  // is replaced by the new one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The type name is stored beside the text, which lets the last case hold valid text, "7",
    // under a type that is not the record's.
    library().saveRaw("Zem_Data", c.type, c.text);
    // The record is held in memory for the run, so the planted text is read only after a restart.
    restartApp();
    // Clearing the log makes the count of one error below belong to this case alone.
    log().clear();
    DataPlayer& record = HelperManager::DataPlayer();
    EXPECT_EQ(record, DataPlayer{});
    EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(
        log().containsPrefix("[HelperManager] The saved player record under \"Zem_Data\" cannot be read ("));
    // The copy is the exact text that could not be read, not a re-encoded form of it.
    EXPECT_EQ(library().loadRaw("Zem_Data.unreadable"), c.text);
    EXPECT_EQ(stored(), DataPlayer{});  // the fresh record is saved at once

    // Later reads and saves are ordinary again.
    record.currentGunMode_2 = 1;
    HelperManager::Save();
    EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);
    restartApp();
    EXPECT_EQ(HelperManager::DataPlayer().currentGunMode_2, 1);
  }
}

TEST_F(HelperManagerTest, MissingFieldsOfAStoredRecordKeepTheirDefaults) {
  // Only two of the ten fields are present; this counts as a readable record, so no error is
  // logged and nothing is kept aside.
  library().saveRaw("Zem_Data", "DataPlayer", "{\"currentGunMode_3\": 2, \"isFirstOpen\": false}");
  restartApp();
  DataPlayer expected;
  expected.currentGunMode_3 = 2;
  expected.isFirstOpen = false;
  EXPECT_EQ(HelperManager::DataPlayer(), expected);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 0);
}

// The stored form is a plain JSON object of the record's fields; saves made by earlier builds hold the
// same text and read back as they are.
TEST_F(HelperManagerTest, TheStoredFormIsOneJsonObjectOfTheFields) {
  // The keys stand in alphabetical order without spaces, and an empty list is written as []. The
  // save at the end is compared with this text character by character, so a change in order,
  // spacing or field names breaks the test.
  const std::string stored =
      "{\"currentGunMode_2\":1,\"currentGunMode_3\":2,\"isEffect\":true,\"isFirstOpen\":false,\"isFlash\":"
      "false,"
      "\"isHaptic\":true,\"levelMode3\":[3,0,0,0,0,0,0,1],\"listNumberAdsModeFps\":[],"
      "\"listNumberAdsModeFpsTarget\":[0,1],\"listNumberAdsModeShooting\":[2,0,3]}";
  library().saveRaw("Zem_Data", "DataPlayer", stored);
  restartApp();
  // isEffect, isHaptic and listNumberAdsModeFps are not set here because the stored text holds
  // their default values.
  DataPlayer expected;
  expected.currentGunMode_2 = 1;
  expected.currentGunMode_3 = 2;
  expected.isFirstOpen = false;
  expected.isFlash = false;
  expected.levelMode3 = {3, 0, 0, 0, 0, 0, 0, 1};
  expected.listNumberAdsModeFpsTarget = {0, 1};
  expected.listNumberAdsModeShooting = {2, 0, 3};
  EXPECT_EQ(HelperManager::DataPlayer(), expected);
  HelperManager::Save();
  EXPECT_EQ(library().loadRaw("Zem_Data"), stored);
}

TEST_F(HelperManagerTest, ScenesLoadByNameAtTheEndOfTheFrame) {
  int built = 0;
  app().scenes().registerScene("GameFps", [&](engine::Application&) { ++built; });
  // The call only asks for the load: the builder has not run when it returns, and runs once in the
  // next frame.
  HelperManager::OnLoadScene("GameFps", LoadSceneMode::Single);
  EXPECT_EQ(built, 0);
  Step();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(engine::activeSceneName(), "GameFps");
  HelperManager::OnBackHomeScene();
  Step();
  EXPECT_EQ(engine::activeSceneName(), "GameFps");
}

}  // namespace
}  // namespace gunsim
