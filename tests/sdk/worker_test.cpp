// The stand-ins' worker in stepped mode: order, due times, the worker thread, containment of failures.
#include "sdk/common/worker.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using sdk::Mode;
using sdk::Worker;

// Members are initialised in the order they are declared, so clock has to stand above worker,
// which takes it.
struct WorkerTest : ::testing::Test {
  std::shared_ptr<engine::ManualMonotonicClock> clock = std::make_shared<engine::ManualMonotonicClock>();
  Worker worker{"test", Mode::Stepped, clock};
  sdk_test::Seen seen;
};

TEST_F(WorkerTest, WorkRunsOnlyWhenReleasedAndAlwaysOnTheWorkerThread) {
  worker.schedule(0, "a", [&] { seen.add("a"); });
  EXPECT_EQ(seen.size(), 0u) << "never inside the call that scheduled it";
  EXPECT_EQ(worker.pendingCount(), 1u);
  EXPECT_TRUE(worker.deliverNext());
  ASSERT_EQ(seen.items(), std::vector<std::string>{"a"});
  EXPECT_EQ(seen.threads()[0], worker.threadId());
  EXPECT_NE(seen.threads()[0], std::this_thread::get_id());
  // An empty queue gives false rather than waiting for work.
  EXPECT_FALSE(worker.deliverNext());
}

TEST_F(WorkerTest, OrderIsDueTimeThenSchedulingOrderAndTasksMayScheduleMore) {
  worker.schedule(2, "late", [&] { seen.add("late"); });
  worker.schedule(0, "first", [&] {
    seen.add("first");
    // Scheduled while "first" runs, so it is due at the same time as "second" but queued after it,
    // and still comes before "middle".
    worker.schedule(0, "child", [&] { seen.add("child"); });
  });
  worker.schedule(0, "second", [&] { seen.add("second"); });
  worker.schedule(1, "middle", [&] { seen.add("middle"); });
  // Four tasks plus the child make five. The clock is never advanced, so deliverAll also runs work
  // that is not due yet.
  EXPECT_EQ(worker.deliverAll(), 5u);
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"first", "second", "child", "middle", "late"}));
}

TEST_F(WorkerTest, DeliverDueFollowsTheClock) {
  worker.schedule(0.5, "half", [&] { seen.add("half"); });
  worker.schedule(2, "two", [&] { seen.add("two"); });
  EXPECT_EQ(worker.deliverDue(), 0u);
  // A task is due at exactly its time: at 0.5 "half" runs. At 1.5 "two" still waits, and at 2.0 it
  // runs.
  clock->advance(0.5);
  EXPECT_EQ(worker.deliverDue(), 1u);
  EXPECT_EQ(seen.items(), std::vector<std::string>{"half"});
  clock->advance(1.0);
  EXPECT_EQ(worker.deliverDue(), 0u);
  clock->advance(0.5);
  EXPECT_EQ(worker.deliverDue(), 1u);
  auto pending = worker.pending();
  EXPECT_TRUE(pending.empty());
}

TEST_F(WorkerTest, AFailingTaskIsReportedAndTheNextOneStillRuns) {
  // Keeps the expected exception out of the test output; the capture below still records it.
  engine::setLogPrinting(false);
  engine::LogCapture log;
  worker.schedule(0, "throws", [] { throw std::runtime_error("boom"); });
  worker.schedule(0, "after", [&] { seen.add("after"); });
  // The task that throws counts as delivered too.
  EXPECT_EQ(worker.deliverAll(), 2u);
  EXPECT_EQ(seen.items(), std::vector<std::string>{"after"});
  EXPECT_EQ(log.countLevel(engine::LogLevel::Exception), 1);
}

TEST_F(WorkerTest, StopDropsPendingWorkAndIgnoresLaterSchedules) {
  worker.schedule(0, "dropped", [&] { seen.add("dropped"); });
  worker.stop();
  // Scheduling after stop is harmless: the work is not queued, so the count stays 0.
  worker.schedule(0, "ignored", [&] { seen.add("ignored"); });
  EXPECT_EQ(worker.pendingCount(), 0u);
  EXPECT_FALSE(worker.deliverNext());
  EXPECT_EQ(seen.size(), 0u);
}

}  // namespace
