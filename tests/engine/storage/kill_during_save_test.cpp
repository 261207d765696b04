// A process killed with SIGKILL in the middle of saving leaves the old or the new value, never a broken
// one: a forked child saves in a tight loop, the parent kills it at a random moment and reads back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/save_library.h"
#include "engine/storage/stored_preferences.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing_support::AppFixture;

constexpr int kRuns = 4;
constexpr int64_t kWritesBeforeKill = 3;

// The value of write i. Sizes vary widely, so a torn write would show as a wrong length or content.
size_t sizeOf(int64_t i) { return size_t(i * 7919 % 20011); }
std::string textFor(int64_t i) {
  return std::to_string(i) + ":" + std::string(sizeOf(i), char('a' + i % 26));
}
std::vector<int> listFor(int64_t i) { return std::vector<int>(sizeOf(i) / 4, int(i)); }

// Counts the writes a child has finished; lives in memory shared with the child.
class SharedCounter {
 public:
  SharedCounter() {
    void* memory = mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("mmap failed");
    counter_ = new (memory) std::atomic<int64_t>(0);
  }
  ~SharedCounter() { munmap(counter_, sizeof(std::atomic<int64_t>)); }
  std::atomic<int64_t>& get() { return *counter_; }

 private:
  std::atomic<int64_t>* counter_;
};

class KillDuringSaveTest : public AppFixture {
 protected:
  using Finished = std::function<void(int64_t)>;

  // Forks a child that runs `writeLoop`, which writes values 1, 2, 3, ... and calls `finished(i)` after
  // each write returns. Kills the child at a random moment after a few writes and returns the number of
  // the last write it finished: the store must then hold that value or the next one.
  int64_t killWhileWriting(const std::function<void(const Finished&)>& writeLoop) {
    SharedCounter finishedWrites;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      // The child never returns into the test framework: it ends by the kill (or its own deadline).
      try {
        writeLoop([&](int64_t i) {
          finishedWrites.get().store(i);
          if (std::chrono::steady_clock::now() > deadline) _exit(3);
        });
      } catch (...) {
        _exit(2);
      }
      _exit(1);
    }
    while (finishedWrites.get().load() < kWritesBeforeKill && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(100us);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random_() % 3000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself: " << status;
    EXPECT_GE(finishedWrites.get().load(), kWritesBeforeKill);
    return finishedWrites.get().load();
  }

  void expectIntact(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
  }

  std::mt19937 random_{20240611};
};

TEST_F(KillDuringSaveTest, StoredPreferencesHoldTheOldOrTheNewValue) {
  app().service<engine::StoredPreferences>().setString("value", textFor(0));
  for (int run = 0; run < kRuns; ++run) {
    // The child opens its own connection: none may be open in the parent across the fork.
    restartApp();
    int64_t last = killWhileWriting([&](const Finished& finished) {
      engine::StoredPreferences prefs(app());
      for (int64_t i = 1;; ++i) {
        prefs.setString("value", textFor(i));
        finished(i);
      }
    });
    restartApp();
    expectIntact(dataDir() / "preferences.sqlite");
    std::string stored = app().service<engine::StoredPreferences>().getString("value", "absent");
    EXPECT_TRUE(stored == textFor(last) || stored == textFor(last + 1))
        << "run " << run << ": last finished write " << last << ", stored " << stored.substr(0, 20)
        << "... of " << stored.size() << " bytes";
  }
}

TEST_F(KillDuringSaveTest, TheSaveLibraryHoldsTheOldOrTheNewValue) {
  app().service<engine::SaveLibrary>().save("Zem_Data", listFor(0));
  for (int run = 0; run < kRuns; ++run) {
    restartApp();
    int64_t last = killWhileWriting([&](const Finished& finished) {
      engine::SaveLibrary saves(app());
      for (int64_t i = 1;; ++i) {
        saves.save("Zem_Data", listFor(i));
        finished(i);
      }
    });
    restartApp();
    expectIntact(dataDir() / "save.sqlite");
    std::vector<int> stored = app().service<engine::SaveLibrary>().load<std::vector<int>>("Zem_Data");
    EXPECT_TRUE(stored == listFor(last) || stored == listFor(last + 1))
        << "run " << run << ": last finished write " << last << ", stored " << stored.size() << " entries";
  }
}

TEST_F(KillDuringSaveTest, AnAtomicFileHoldsTheOldOrTheNewContent) {
  const auto path = dataDir() / "game.gd";
  engine::writeFileAtomic(path, textFor(0));
  for (int run = 0; run < kRuns; ++run) {
    int64_t last = killWhileWriting([&](const Finished& finished) {
      for (int64_t i = 1;; ++i) {
        engine::writeFileAtomic(path, textFor(i));
        finished(i);
      }
    });
    std::string stored = engine::readFile(path).value_or("absent");
    EXPECT_TRUE(stored == textFor(last) || stored == textFor(last + 1))
        << "run " << run << ": last finished write " << last << ", stored " << stored.substr(0, 20)
        << "... of " << stored.size() << " bytes";
  }
}

}  // namespace
