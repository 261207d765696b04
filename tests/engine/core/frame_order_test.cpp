// Pins the frame's phase order, the seedable random source, enum names and the main-thread check.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "tests/support/app_fixture.h"

namespace {

// Steps whole frames and compares what ran, in order, with an expected list. Components and phase
// hooks append labels to a trace vector that belongs to the test, and the trace is cleared between
// frames where only the later ones matter. Further tests cover ranks within one phase, update
// order between components, the seeded random source and enum names, and, where thread checks are
// built in, the abort on scene access from another thread.
class FrameOrder : public testing_support::AppFixture {};

// Labels begin with a number for their place in the frame. The hooks use trace without a null
// check, so it must be set before the first Step.
struct Recorder : engine::Component {
  std::vector<std::string>* trace = nullptr;
  void onStart() override {
    trace->push_back("4 start");
    (void)startRoutine(routine());
    (void)startRoutine(endOfFrame());
  }
  void onUpdate() override { trace->push_back("5 update"); }
  void onLateUpdate() override { trace->push_back("8 late"); }
  void onDestroy() override { trace->push_back("12 old scene destroyed"); }
  // The loop waits before it pushes, so starting the routine adds no entry of its own; endOfFrame
  // works the same way.
  engine::Routine routine() {
    for (;;) {
      co_await engine::NextFrame{};
      trace->push_back("6 routine");
    }
  }
  engine::Routine endOfFrame() {
    for (;;) {
      co_await engine::EndOfFrame{};
      trace->push_back("10 end of frame");
    }
  }
};

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
  std::vector<std::string> trace;
  app().addPhaseHook(engine::FramePhase::Input, 0, "probe", [&] { trace.push_back("1 input"); });
  app().addPhaseHook(engine::FramePhase::AfterTime, 0, "probe", [&] { trace.push_back("2 time"); });
  app().addPhaseHook(engine::FramePhase::Tweens, 0, "probe", [&] { trace.push_back("7 tweens"); });
  app().addPhaseHook(engine::FramePhase::AfterSceneLoad, 0, "probe",
                     [&] { trace.push_back("12 new scene built"); });
  // The scene's builder can stay empty, because the test looks only at when the old scene goes and
  // when the AfterSceneLoad hook runs.
  app().scenes().registerScene("Next", [](engine::Application&) {});
  auto* recorder = engine::createObject("R")->addComponent<Recorder>();
  recorder->trace = &trace;
  Step();  // first frame: start, routines begin
  // Dropping the first frame's entries also drops "4 start", which is why the expected list has no
  // such entry.
  trace.clear();
  app().mainThreadQueue()->post([&] { trace.push_back("3 queue"); });
  // The load is only requested here: the old scene's Recorder still gets its update, late update
  // and routines in the next frame, and is destroyed after them.
  engine::loadScene("Next");
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"1 input", "2 time", "3 queue", "5 update", "6 routine",
                                             "7 tweens", "8 late", "10 end of frame",
                                             "12 old scene destroyed", "12 new scene built"}));
}

TEST_F(FrameOrder, PhaseWorkRunsByRankThenInTheOrderAddedAndWorkAddedWhileItsPhaseRunsWaits) {
  std::vector<std::string> trace;
  // The returned closure outlives this call, so it holds its own copy of name and refers only to
  // the trace.
  auto probe = [&](std::string name) { return [&trace, name] { trace.push_back(name); }; };
  app().addPhaseHook(engine::FramePhase::EndOfFrame, 20, "b", probe("b"));
  app().addPhaseHook(engine::FramePhase::EndOfFrame, 10, "a", [&] {
    trace.push_back("a");
    // The size is 1 only in the first frame, where "a" is the first entry. In the second frame
    // "late", with rank 5, runs ahead of it, so the size is 2 and the hook is not added again.
    if (trace.size() == 1) app().addPhaseHook(engine::FramePhase::EndOfFrame, 5, "late", probe("late"));
  });
  app().addPhaseHook(engine::FramePhase::EndOfFrame, 20, "c", probe("c"));
  // Rank 30 puts the throw between c and d, so d in the trace shows that the phase carried on.
  app().addPhaseHook(engine::FramePhase::EndOfFrame, 30, "throws", [] { throw std::runtime_error("boom"); });
  app().addPhaseHook(engine::FramePhase::EndOfFrame, 40, "d", probe("d"));
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d"})) << "an exception ends only its own work";
  EXPECT_TRUE(log().contains(engine::LogLevel::Exception, "boom\n  caught in frame phase work 'throws'"));
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"late", "a", "b", "c", "d"}));
}

TEST(Random, SameSeedSameSequence) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    // The upper bound is exclusive: range(1, 11) gives 1 to 10.
    int x = a.range(1, 11);
    ASSERT_EQ(x, b.range(1, 11));
    ASSERT_GE(x, 1);
    ASSERT_LE(x, 10);
  }
  EXPECT_EQ(a.range(5, 5), 5);  // an empty range gives its start
  // Only a made the empty range call, so equal guids also show that this call did not advance the
  // sequence.
  EXPECT_EQ(a.guid(), b.guid());
}

enum class Fire { None = 0, Single = 1, Burst = 2 };

}  // namespace

// The unnamed namespace is closed around this because a template can be specialised only in a
// namespace that encloses it.
template <>
struct engine::EnumNames<Fire> {
  static constexpr std::pair<Fire, std::string_view> entries[] = {
      {Fire::None, "None"}, {Fire::Single, "Singer"}, {Fire::Burst, "Burst"}};
};

namespace {

TEST(EnumNames, BothWays) {
  EXPECT_EQ(engine::enumName(Fire::Single), "Singer");
  EXPECT_EQ(engine::enumFromName<Fire>("Burst"), Fire::Burst);
  // Lookup is case-sensitive, and an unknown text gives nullopt rather than a default value.
  EXPECT_EQ(engine::enumFromName<Fire>("burst"), std::nullopt);
  // A value with no entry gives an empty text.
  EXPECT_EQ(engine::enumName(Fire(9)), "");
}

#if GUNSIM_THREAD_CHECKS
TEST_F(FrameOrder, TouchingTheSceneOffTheMainThreadAborts) {
  // This style runs the test again in a fresh child process instead of only forking, which matters
  // when threads are involved.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        std::thread worker([] { engine::createObject("FromWorker"); });
        worker.join();
      },
      "off the main thread");
}
#endif

}  // namespace

namespace {

// Runs ahead of the other two through updateOrder, although its object is created last in the
// test.
struct Early : engine::Component {
  std::vector<std::string>* trace = nullptr;
  int updateOrder() const override { return engine::UpdateOrder::kFirst; }
  void onUpdate() override { trace->push_back("early"); }
  void onLateUpdate() override { trace->push_back("early late"); }
};
struct Middle : engine::Component {
  std::vector<std::string>* trace = nullptr;
  int updateOrder() const override { return engine::UpdateOrder::kEarly; }
  void onUpdate() override { trace->push_back("middle"); }
};
struct Plain : engine::Component {
  std::vector<std::string>* trace = nullptr;
  void onUpdate() override { trace->push_back("plain"); }
  void onLateUpdate() override { trace->push_back("plain late"); }
};

TEST_F(FrameOrder, UpdateOrderComesBeforeCreationOrder) {
  std::vector<std::string> trace;
  // Objects are created in the reverse of the expected order, so creation order alone would give
  // plain, middle, early and fail.
  engine::createObject("P")->addComponent<Plain>()->trace = &trace;
  engine::createObject("M")->addComponent<Middle>()->trace = &trace;
  auto* early = engine::createObject("E")->addComponent<Early>();
  early->trace = &trace;
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"early", "middle", "plain", "early late", "plain late"}));
  trace.clear();
  engine::destroy(&early->object());
  Step();  // its last frame: destroyed objects get no per-frame calls
  Step();
  EXPECT_EQ(trace,
            (std::vector<std::string>{"middle", "plain", "plain late", "middle", "plain", "plain late"}));
}

}  // namespace
