// The stores used from worker threads at the same time as from the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/storage/save_library.h"
#include "engine/storage/stored_preferences.h"
#include "tests/support/app_fixture.h"

namespace {

using testing_support::AppFixture;

class StorageWorkerThreadTest : public AppFixture {};

TEST_F(StorageWorkerThreadTest, ConcurrentSetsAndReadsAllLand) {
  auto& prefs = app().service<engine::StoredPreferences>();
  auto& saves = app().service<engine::SaveLibrary>();
  constexpr int kThreads = 3;
  constexpr int kKeys = 15;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      for (int k = 0; k < kKeys; ++k) {
        std::string key = std::to_string(t) + "-" + std::to_string(k);
        prefs.setInt(key, k);
        saves.save(key, k);
        // Reads interleave with the other threads' writes on the same statements.
        if (prefs.getInt(key, -1) != k || saves.load<int>(key) != k) ADD_FAILURE() << "read back " << key;
      }
    });
  }
  for (auto& worker : workers) worker.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int k = 0; k < kKeys; ++k) {
      std::string key = std::to_string(t) + "-" + std::to_string(k);
      EXPECT_EQ(prefs.getInt(key, -1), k);
      EXPECT_EQ(saves.load<int>(key), k);
    }
  }
}

}  // namespace
