// Frame time, clocks and the two tick epochs; timed waits that end on their exact frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "tests/support/app_fixture.h"
#include "tests/support/timed_wait_table.h"

namespace {

// Checks that time adds up in whole ticks and becomes seconds when it is read, so that sums of
// frames stay exact. The conversions are tested on plain values first. The fixture tests then
// drive an app frame by frame and compare its scaled and unscaled totals. The parameterised tests
// take rows of a wait table, start routines or a delayed destruction after seven frames, and
// compare the frame in which the wait ends with the row. The clock tests at the end need no app.
class Timing : public testing_support::AppFixture {};

TEST(TimeTicks, SecondsConvertExactlyAndOutOfRangeValuesAreSafe) {
  EXPECT_EQ(engine::toTimeTicks(1.0 / 60), engine::kTimeTicksPerSecond / 60);
  EXPECT_EQ(engine::toTimeTicks(1.0 / 240), engine::kTimeTicksPerSecond / 240);
  // Compared as integers: six ticks-per-frame values must give exactly the ticks of a tenth of a
  // second, which six additions of 1.0 / 60 in floating point would not promise.
  EXPECT_EQ(6 * engine::toTimeTicks(1.0 / 60), engine::toTimeTicks(0.1));
  EXPECT_EQ(engine::toSeconds(engine::toTimeTicks(0.1)), 0.1);
  EXPECT_EQ(engine::toSeconds(6 * engine::toTimeTicks(1.0 / 60)), 0.1) << "six frames read as 0.1 s";
  EXPECT_EQ(engine::toTimeTicks(std::nan("")), 0);
  // Infinity has to map to a large finite tick count, since converting an infinite double straight
  // to an integer is undefined in C++.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_GT(engine::toTimeTicks(inf), engine::toTimeTicks(1e9)) << "an endless wait never ends";
  EXPECT_LT(engine::toTimeTicks(-inf), 0);
  // Saturated values still add without overflow.
  EXPECT_GT(engine::toTimeTicks(inf) + engine::toTimeTicks(inf), 0);
}

TEST_F(Timing, MeasuredFrameTimesAreRoundedToTheNearestTickAndNeverSummedInSeconds) {
  // Frame times as a window measures them: no whole number of ticks.
  const std::vector<double> measured{0.0166712, 0.0171003, 0.0158997, 0.0169141, 0.0163222, 0.0170005};
  engine::TimeTicks expected = 0;
  for (double dt : measured) {
    app().step(dt);
    // The expected total rounds per frame and then adds integers, the same order the app must use.
    // Rounding the sum of the seconds once could differ by a few ticks.
    expected += std::llround(dt * double(engine::kTimeTicksPerSecond));
    EXPECT_EQ(app().time().unscaledDeltaTicks, std::llround(dt * double(engine::kTimeTicksPerSecond)));
  }
  EXPECT_EQ(app().time().unscaledTicks, expected);
  EXPECT_EQ(engine::Time::unscaledTime(), engine::toSeconds(expected));
  // The six measured times add up to 0.0999080 s; the tolerance leaves room for the rounding of
  // each frame to a tick.
  EXPECT_NEAR(engine::Time::unscaledTime(), 0.0999080, 1e-9);
  app().step(std::nan(""));
  EXPECT_EQ(app().time().unscaledTicks, expected) << "a frame time that is not a number gives no time";
}

TEST_F(Timing, ScaledAndUnscaledDeltas) {
  engine::Time::setTimeScale(0.5f);
  // Sixty frames of 1/60 s give 1 s unscaled and, at half speed, 0.5 s scaled.
  Step(60);
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.0, 1e-9);
  EXPECT_NEAR(engine::Time::time(), 0.5, 1e-9);
  EXPECT_NEAR(engine::Time::deltaTime(), 0.5 / 60, 1e-9);
  EXPECT_EQ(engine::Time::frameCount(), 60u);
  // A negative scale is held at zero, so scaled time can stand still but not run backwards.
  engine::Time::setTimeScale(-3);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
}

using testing_support::TimedWait;

// Waits of a whole number of frames end on that frame, whatever the time scale and wherever on the
// clock they begin.
class ExactFrames : public testing_support::AppFixture, public testing::WithParamInterface<TimedWait> {
 protected:
  struct Host : engine::Component {};
  // Makes a new object per call, so the two routines of one test run on separate hosts.
  Host* host() { return engine::createObject("Host")->addComponent<Host>(); }
  // Runs frames until `done` holds and returns the frame (counted from 1) in which it first did.
  template <class Done>
  int frameWhen(Done done) {
    // The limit of 1000 frames turns a wait that does not end into a result of -1 instead of a
    // hanging test.
    for (int frame = 1; frame <= 1000; ++frame) {
      Step();
      if (done()) return frame;
    }
    return -1;
  }
};

// Records the frame in which the wait ended.
engine::Routine markAfter(engine::WaitKind kind, double seconds, uint64_t& endFrame) {
  // The end frame is written through a reference that the suspended routine keeps, so the caller's
  // variable must outlive the wait.
  if (kind == engine::WaitKind::RealSeconds)
    co_await engine::WaitRealSeconds(seconds);
  else
    co_await engine::WaitSeconds(seconds);
  // This is the app's total frame count, not the length of the wait; callers subtract the frames
  // run before the start.
  endFrame = engine::Time::frameCount();
}

TEST_P(ExactFrames, RoutineWaitsOfScaledAndRealTimeEndOnTheirFrame) {
  const TimedWait wait = GetParam();
  Step(7);  // start away from zero, where a sum of steps in seconds drifts
  engine::Time::setTimeScale(wait.timeScale);
  // Zero stands for "not ended yet". That works because seven frames have already run, so a real
  // end frame is above zero.
  uint64_t scaledEnd = 0, realEnd = 0;
  (void)host()->startRoutine(markAfter(engine::WaitKind::ScaledSeconds, wait.seconds, scaledEnd));
  (void)host()->startRoutine(markAfter(engine::WaitKind::RealSeconds, wait.seconds, realEnd));
  frameWhen([&] { return scaledEnd > 0 && realEnd > 0; });
  // With the start at frame 7, a wait that ends in frame 13 took 6 frames. One that did not end
  // leaves 0 and shows up as -7.
  EXPECT_EQ(int(scaledEnd) - 7, wait.scaledFrames);
  EXPECT_EQ(int(realEnd) - 7, wait.realFrames);
}

TEST_P(ExactFrames, DelayedDestructionCountsScaledTimeToTheFrame) {
  const TimedWait wait = GetParam();
  Step(7);
  engine::Time::setTimeScale(wait.timeScale);
  // The reference reads as empty once the object is gone, so the loop below can ask without
  // touching a destroyed object.
  engine::Ref<engine::SceneObject> doomed(engine::createObject("Doomed"));
  engine::destroy(doomed.get(), wait.seconds);
  // frameWhen counts from its own first step, so the seven earlier frames need no subtraction
  // here.
  EXPECT_EQ(frameWhen([&] { return !doomed; }), wait.scaledFrames);
}

INSTANTIATE_TEST_SUITE_P(Table, ExactFrames, testing_support::timedWaitTable(),
                         testing_support::timedWaitName);

TEST_F(Timing, HugeFrameIsClamped) {
  // A stall of 5 s counts as 0.2 s even in unscaled time.
  app().step(5.0);
  EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.2, 1e-9);
}

TEST(Clock, TickEpochs) {
  using namespace std::chrono;
  engine::UtcTime epoch{};
  EXPECT_EQ(engine::unixTicks(epoch), 0);
  // Local ticks start at an earlier epoch than Unix ticks, and kTicksAt1970 is the distance
  // between the two.
  EXPECT_EQ(engine::localTicks(epoch, seconds(0)), engine::kTicksAt1970);
  // 2024-01-01 00:00:00 UTC at UTC+7 is 07:00 local.
  engine::UtcTime newYear = engine::UtcTime(seconds(1704067200));
  EXPECT_EQ(engine::unixTicks(newYear), 1704067200LL * 10'000'000);
  int64_t local = engine::localTicks(newYear, hours(7));
  // The offset is added before scaling to ticks: 7 * 3600 = 25200 s, at ten million ticks per
  // second.
  EXPECT_EQ(local, engine::kTicksAt1970 + (1704067200LL + 7 * 3600) * 10'000'000);
  EXPECT_EQ(engine::fromLocalTicks(local, hours(7)), newYear);
}

TEST(Clock, ManualClockMovesBackJumpsAndChangesOffset) {
  using namespace std::chrono;
  engine::ManualWallClock clock(engine::UtcTime(seconds(1000)), hours(2));
  clock.advance(seconds(-10));
  EXPECT_EQ(clock.utcNow(), engine::UtcTime(seconds(990)));
  clock.setOffset(hours(-5));
  EXPECT_EQ(clock.localOffset(), hours(-5));
}

}  // namespace
