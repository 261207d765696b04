// The main-thread dispatcher under other threads: everything runs on the main thread, in each
// producer's order, and enqueueing during a drain neither blocks nor is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/thread.h"
#include "tests/framework/dispatcher/dispatcher_fixture.h"

namespace {

using gunsim::MainThreadDispatcher;

class DispatcherThreads : public dispatcher_tests::DispatcherFixture {};

TEST_F(DispatcherThreads, WorkerActionsRunInOrderOnTheMainThread) {
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  std::vector<int> order;
  std::atomic<int> offMain{0};
  std::thread worker([&] {
    for (int i = 0; i < 2; ++i)
      MainThreadDispatcher::Enqueue([&, i] {
        if (!engine::isMainThread()) ++offMain;
        order.push_back(i);
      });
  });
  worker.join();
  Step();
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
  EXPECT_EQ(offMain, 0);
}

TEST_F(DispatcherThreads, WorkersEnqueueingWhileDrainsRun) {
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 2000;
  std::vector<std::vector<int>> seen(kProducers);
  std::atomic<int> offMain{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kPerProducer; ++i)
        MainThreadDispatcher::Enqueue([&, p, i] {
          if (!engine::isMainThread()) ++offMain;
          seen[p].push_back(i);
        });
    });
  }
  go = true;
  // Drains run while the producers are still enqueueing.
  auto total = [&] {
    size_t n = 0;
    for (auto& s : seen) n += s.size();
    return n;
  };
  for (int frame = 0; frame < 100000 && total() < size_t(kProducers * kPerProducer); ++frame) Step();
  for (auto& t : producers) t.join();
  Step();
  EXPECT_EQ(offMain, 0);
  for (int p = 0; p < kProducers; ++p) {
    ASSERT_EQ(seen[p].size(), size_t(kPerProducer));
    for (int i = 0; i < kPerProducer; ++i) ASSERT_EQ(seen[p][i], i);
  }
}

TEST_F(DispatcherThreads, FirstUseFromAWorkerWithNoDispatcherRaises) {
  bool raised = false;
  std::thread worker([&] {
    try {
      MainThreadDispatcher::Enqueue([] {});
    } catch (const std::runtime_error&) {
      raised = true;
    }
  });
  worker.join();
  EXPECT_TRUE(raised);
  EXPECT_TRUE(engine::findObjectsOfType<MainThreadDispatcher>(true).empty());
}

}  // namespace
