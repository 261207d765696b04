// The ads manager's queue under worker threads: records queued from several threads run once each, on
// the main thread, in the order each thread queued them; a rewarded request passes one outcome however
// many threads report.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "tests/ads/ads_manager_fixture.h"

namespace ads_testing {
namespace {

using gunsim::AdsManager;

class QueueThreads : public AdsManagerFixture {};

TEST_F(QueueThreads, AThousandRecordsFromOneWorkerRunOnceEachInOrder) {
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> ran;
  std::atomic<bool> offMain{false};
  std::thread worker([&] {
    for (int i = 0; i < 1000; ++i)
      AdsManager::CallEventInMainThread([&, i] {
        if (std::this_thread::get_id() != mainThread) offMain = true;
        ran.push_back(i);
      });
  });
  worker.join();
  EXPECT_TRUE(ran.empty());
  Step();
  ASSERT_EQ(ran.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ran[i], i);
  EXPECT_FALSE(offMain);
}

TEST_F(QueueThreads, RecordsFromFourWorkersDuringFramesRunOnceEachInEachWorkersOrder) {
  constexpr int kWorkers = 4;
  constexpr int kEach = 250;
  std::vector<std::pair<int, int>> ran;  // (worker, sequence), appended on the main thread only
  std::atomic<int> done{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([&, w] {
      for (int i = 0; i < kEach; ++i) {
        AdsManager::CallEventInMainThread([&ran, w, i] { ran.emplace_back(w, i); });
        if (i % 50 == 0) std::this_thread::yield();
      }
      ++done;
    });
  while (done < kWorkers) Step();  // the drain runs while the workers queue
  for (auto& t : workers) t.join();
  Step();
  ASSERT_EQ(ran.size(), size_t(kWorkers * kEach));
  std::map<int, int> next;
  for (const auto& [w, i] : ran) {
    ASSERT_EQ(i, next[w]) << "worker " << w;
    ++next[w];
  }
}

TEST_F(QueueThreads, ConcurrentRewardReportsPassOneOutcome) {
  StartAds();
  std::vector<bool> outcomes;
  manager->ShowRewardBasedVideo(Into(outcomes));
  std::vector<std::thread> workers;
  for (int w = 0; w < 8; ++w)
    workers.emplace_back([w] {
      for (int i = 0; i < 50; ++i) AdsManager::ExecuteRewardVideoCallback(w % 2 == 0);
    });
  for (auto& t : workers) t.join();
  Step();
  EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(QueueThreads, InterstitialReportsFromAWorkerWhileRequestsReplaceTheCallback) {
  StartAds();
  MoveClock(16);
  std::vector<bool> a, b;
  manager->ShowInterstitial(Into(a));
  constexpr int kReports = 2000;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < kReports; ++i) AdsManager::ExecuteInterstitialCallback(true);
    done = true;
  });
  for (int i = 1; !done; ++i) {
    manager->ShowInterstitial(Into(i % 2 ? b : a));
    Step();
  }
  worker.join();
  Step();
  EXPECT_EQ(a.size() + b.size(), size_t(kReports))
      << "each report reaches the callback stored when it runs, once";
}

}  // namespace
}  // namespace ads_testing
