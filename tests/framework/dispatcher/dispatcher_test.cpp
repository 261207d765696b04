// The main-thread dispatcher on one thread: order, re-entrant queueing, templates and errors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/framework/dispatcher/dispatcher_fixture.h"

namespace {

using gunsim::MainThreadDispatcher;

// Queues actions and routines with Enqueue on the main thread, then lets Step run the frame in
// which the dispatcher drains them. The dispatcher comes from the template the fixture registers,
// made on first use. The tests look at order, empty arguments, failing entries and what happens to
// the queue when a dispatcher is copied or destroyed.
class Dispatcher : public dispatcher_tests::DispatcherFixture {};

std::vector<gunsim::MainThreadDispatcher*> dispatchers() {
  return engine::findObjectsOfType<MainThreadDispatcher>(true);
}

TEST_F(Dispatcher, FirstEnqueueMakesExactlyOneDispatcherFromTheTemplate) {
  int runs = 0;
  MainThreadDispatcher::Enqueue([&] { ++runs; });
  MainThreadDispatcher::Enqueue([&] { ++runs; });
  EXPECT_EQ(dispatchers().size(), 1u);
  EXPECT_EQ(runs, 0);  // never inside the call
  Step();
  EXPECT_EQ(runs, 2);
}

TEST_F(Dispatcher, NoDispatcherAndNoTemplateRaisesEvenForNull) {
  restartApp();  // a fresh application with no template registered
  auto expectMissing = [](auto&& call) {
    try {
      call();
      // FAIL returns from this lambda only, so the remaining calls are still tried.
      FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), MainThreadDispatcher::kMissingMessage);
    }
  };
  // The search for a dispatcher comes before the look at the argument, so even an empty function
  // or routine raises. Nothing is left in the queue by a failed call.
  expectMissing([] { MainThreadDispatcher::Enqueue(std::function<void()>{}); });
  expectMissing([] { MainThreadDispatcher::Enqueue(engine::Routine{}); });
  expectMissing([] { MainThreadDispatcher::Enqueue([] {}); });
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(Dispatcher, NullArgumentsQueueNothingWhenADispatcherExists) {
  MainThreadDispatcher::Enqueue(std::function<void()>{});
  MainThreadDispatcher::Enqueue(engine::Routine{});
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(Dispatcher, EntryQueuedByAnEntryRunsInTheSameDrain) {
  std::vector<int> order;
  MainThreadDispatcher::Enqueue([&] {
    order.push_back(1);
    // This lands behind the entry that pushes 2, which is already waiting. The drain goes on until
    // the queue is empty, so one Step gives 1, 2, 3.
    MainThreadDispatcher::Enqueue([&] { order.push_back(3); });
  });
  MainThreadDispatcher::Enqueue([&] { order.push_back(2); });
  Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Dispatcher, RoutineFirstStepRunsInTheDrainAndTheRestLater) {
  std::vector<std::string> trace;
  // The vector comes in as a parameter because a coroutine keeps its parameters in its own frame;
  // a capture would live in the lambda object and could be gone when the routine resumes.
  auto routine = [](std::vector<std::string>* t) -> engine::Routine {
    t->push_back("first");
    co_await engine::NextFrame{};
    t->push_back("second");
  };
  MainThreadDispatcher::Enqueue(routine(&trace));
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Dispatcher, FailingEntryEndsOnlyItself) {
  int runs = 0;
  // The exception is caught around the single entry and logged, so the next entry still runs in
  // the same drain.
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("entry failed"); });
  MainThreadDispatcher::Enqueue([&] { ++runs; });
  Step();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 1);
}

TEST_F(Dispatcher, LaterSceneCopyDestroysItselfAndTheFirstKeepsDraining) {
  app().scenes().registerScene("Next", [](engine::Application& a) {
    a.world().createObject("Copy")->addComponent<MainThreadDispatcher>();
  });
  // Nothing has been queued yet, so this call is what makes the dispatcher that the next line
  // fetches.
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  MainThreadDispatcher* first = dispatchers().front();
  engine::loadScene("Next");
  // The first dispatcher outlives the scene change, and the scene's own copy is gone after these
  // two frames.
  Step(2);
  ASSERT_EQ(dispatchers().size(), 1u);
  EXPECT_EQ(dispatchers().front(), first);
  int runs = 0;
  MainThreadDispatcher::Enqueue([&] { ++runs; });
  Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(Dispatcher, EntriesLeftByADestroyedDispatcherRunAtTheNextOnesFirstDrain) {
  ASSERT_TRUE(MainThreadDispatcher::IsExist());
  // Only marks the object; it goes when the frame ends.
  engine::destroy(&dispatchers().front()->object());
  int runs = 0;
  // The doomed one still counts as live until the frame ends, but gets no more per-frame calls.
  MainThreadDispatcher::Enqueue([&] { ++runs; });
  Step();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(dispatchers().empty());
  // The queue does not belong to the dispatcher object: the entry left over from before runs
  // together with this one, hence 2.
  MainThreadDispatcher::Enqueue([&] { ++runs; });  // makes a new one
  Step();
  EXPECT_EQ(runs, 2);
}

}  // namespace
