// The main-thread dispatcher under other threads: everything runs on the main thread, in each
// producer's order, and enqueueing during a drain neither blocks nor is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/thread.h"
#include "tests/framework/dispatcher/dispatcher_fixture.h"

namespace {

using gunsim::MainThreadDispatcher;

// Enqueues from worker threads while the main thread drains with Step, and checks where and in
// which order the entries run. All tests but the last call IsExist on the main thread first,
// because a worker cannot make the dispatcher. The entries write to plain vectors without a lock,
// which is sound only because they all run on the main thread.
class DispatcherThreads : public dispatcher_tests::DispatcherFixture {};

TEST_F(DispatcherThreads, WorkerActionsRunInOrderOnTheMainThread) {
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  std::vector<int> order;
  // Atomic because it would be raised from another thread in exactly the case it is there to
  // detect.
  std::atomic<int> offMain{0};
  std::thread worker([&] {
    // The entry copies i, since the loop variable is long gone when the main thread runs it.
    for (int i = 0; i < 2; ++i)
      MainThreadDispatcher::Enqueue([&, i] {
        if (!engine::isMainThread()) ++offMain;
        order.push_back(i);
      });
  });
  // With the worker finished, both entries are in the queue and a single Step is enough.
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
  // Holds the producers back until all of them have been started, so that they really enqueue at
  // the same time.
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
  // Entries run inside Step on this thread, so total can read the vectors between frames. The
  // frame limit turns a lost entry into a failed check instead of an endless loop.
  for (int frame = 0; frame < 100000 && total() < size_t(kProducers * kPerProducer); ++frame) Step();
  for (auto& t : producers) t.join();
  Step();
  EXPECT_EQ(offMain, 0);
  for (int p = 0; p < kProducers; ++p) {
    // Order is checked within each producer only; how the four interleave is left open. The size
    // is asserted first because the loop below indexes up to it.
    ASSERT_EQ(seen[p].size(), size_t(kPerProducer));
    for (int i = 0; i < kPerProducer; ++i) ASSERT_EQ(seen[p][i], i);
  }
}

// Threads that take turns: each queues its entry, then hands the turn to the next, so every entry is
// queued after the one before it has finished queueing. More threads than the dispatcher keeps
// lanes, so some share one.
class Relay {
 public:
  // Thread t queues entries t, t + threads and so on: with 12 threads, thread 0 takes 0, 12, 24.
  // The entries hold this object's address, so it must live until they have run.
  Relay(int threads, int entries) : entries_(entries) {
    for (int t = 0; t < threads; ++t)
      threads_.emplace_back([this, t, threads] {
        for (int i = t; i < entries_; i += threads) {
          while (turn_.load(std::memory_order_acquire) != i) std::this_thread::yield();
          MainThreadDispatcher::Enqueue([this, i] { ran_.push_back(i); });
          // The turn is passed on only after Enqueue has returned. This release pairs with the
          // acquire in the wait above, so the next thread starts with this entry already queued.
          turn_.store(i + 1, std::memory_order_release);
        }
      });
  }
  // A std::thread destroyed while joinable ends the program, so the threads are joined here even
  // if a test leaves early.
  ~Relay() { join(); }
  void join() {
    for (auto& t : threads_)
      if (t.joinable()) t.join();
  }
  bool queuedAll() const { return turn_.load(std::memory_order_acquire) == entries_; }
  const std::vector<int>& ran() const { return ran_; }
  std::vector<int> expected() const {
    std::vector<int> all(size_t(entries_), 0);
    for (int i = 0; i < entries_; ++i) all[size_t(i)] = i;
    return all;
  }

 private:
  int entries_;
  std::atomic<int> turn_{0};
  std::vector<int> ran_;  // main thread only
  std::vector<std::thread> threads_;
};

TEST_F(DispatcherThreads, EntriesQueuedOneAfterAnotherOnManyThreadsRunInThatOrder) {
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  Relay relay(12, 600);
  relay.join();
  Step();
  EXPECT_EQ(relay.ran(), relay.expected());
}

TEST_F(DispatcherThreads, DrainsDuringARelayKeepItsOrder) {
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  Relay relay(5, 20000);
  // Reading ran here is fine while the workers are busy, as only entries run by Step add to it.
  for (int frame = 0; frame < 1000000 && relay.ran().size() < 20000; ++frame) Step();
  relay.join();
  Step();
  EXPECT_EQ(relay.ran(), relay.expected());
}

TEST_F(DispatcherThreads, MainThreadEntriesAndTheWorkEntriesTheyLeadToKeepTheirOrder) {
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  std::vector<std::string> ran;
  MainThreadDispatcher::Enqueue([&] { ran.push_back("main before"); });
  // Joined on the spot, so the worker's entry is queued after the first and before the last, and
  // the drain must keep that order across threads.
  std::thread([&] { MainThreadDispatcher::Enqueue([&] { ran.push_back("worker"); }); }).join();
  MainThreadDispatcher::Enqueue([&] { ran.push_back("main after"); });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"main before", "worker", "main after"}));
}

TEST_F(DispatcherThreads, AWorkersEntryQueuedDuringADrainRunsInTheNextOne) {
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  std::vector<std::string> ran;
  MainThreadDispatcher::Enqueue([&] {
    ran.push_back("first");
    // The join waits inside a running entry, so an Enqueue that blocked during a drain would hang
    // here. The worker's entry is queued first but waits for the next drain; the main thread's own
    // entry still joins this one.
    std::thread([&] { MainThreadDispatcher::Enqueue([&] { ran.push_back("from the worker"); }); }).join();
    MainThreadDispatcher::Enqueue([&] { ran.push_back("from the main thread"); });
  });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "from the main thread"}));
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "from the main thread", "from the worker"}));
}

TEST_F(DispatcherThreads, FirstUseFromAWorkerWithNoDispatcherRaises) {
  // A plain bool will do: the worker writes it and it is read only after the join.
  bool raised = false;
  std::thread worker([&] {
    // Caught inside the thread, because an exception that leaves a thread's function ends the
    // program.
    try {
      MainThreadDispatcher::Enqueue([] {});
    } catch (const std::runtime_error&) {
      raised = true;
    }
  });
  worker.join();
  EXPECT_TRUE(raised);
  // The template is registered here, yet the worker's failed call made no dispatcher from it.
  EXPECT_TRUE(engine::findObjectsOfType<MainThreadDispatcher>(true).empty());
}

}  // namespace
