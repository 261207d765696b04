// Typed access to the key-value save library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/storage/storage_handler.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

// Saves values under text keys, reads them back by type and deletes them, partly across an app
// restart, to show what lasts and which reads raise.
class StorageHandlerTest : public testing_support::AppFixture {};

TEST_F(StorageHandlerTest, ValuesSurviveARestartAndReplaceEachOther) {
  StorageHandler storage;
  storage.SaveData("count", 3);
  storage.SaveData("count", 4);
  storage.SaveData("names", std::vector<std::string>{"a", "b"});
  restartApp();
  // The values are read through a new handler after the restart, so they must come from the store;
  // "count" holds 4, the later write.
  StorageHandler after;
  EXPECT_TRUE(after.IsExitKey("count"));
  EXPECT_EQ(after.LoadData<int>("count"), 4);
  EXPECT_EQ(after.LoadData<std::vector<std::string>>("names"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(StorageHandlerTest, MissingKeysAndOtherTypesRaiseTheLibrarysFailure) {
  StorageHandler storage;
  EXPECT_FALSE(storage.IsExitKey("absent"));
  EXPECT_THROW(storage.LoadData<int>("absent"), std::runtime_error);
  storage.SaveData("text", std::string("x"));
  // A stored text asked for as int raises; it is neither converted nor replaced by a default.
  EXPECT_THROW(storage.LoadData<int>("text"), std::runtime_error);
}

TEST_F(StorageHandlerTest, DeleteKeyRemovesAKeyAndIgnoresAMissingOne) {
  StorageHandler storage;
  storage.SaveData("count", 1);
  storage.DeleteKey("count");
  EXPECT_FALSE(storage.IsExitKey("count"));
  // Deleting is repeatable: the key is already gone and the call still returns normally.
  EXPECT_NO_THROW(storage.DeleteKey("count"));
  EXPECT_FALSE(storage.IsExitKey("count"));
}

}  // namespace
}  // namespace gunsim
