// Frame time, clocks and the two tick epochs.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "tests/support/app_fixture.h"

namespace {

class Timing : public testing_support::AppFixture {};

TEST_F(Timing, ScaledAndUnscaledDeltas) {
  engine::Time::setTimeScale(0.5f);
  Step(60);
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.0, 1e-9);
  EXPECT_NEAR(engine::Time::time(), 0.5, 1e-9);
  EXPECT_NEAR(engine::Time::deltaTime(), 0.5 / 60, 1e-9);
  EXPECT_EQ(engine::Time::frameCount(), 60u);
  engine::Time::setTimeScale(-3);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
}

TEST_F(Timing, HugeFrameIsClamped) {
  app().step(5.0);
  EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.2, 1e-9);
}

TEST(Clock, TickEpochs) {
  using namespace std::chrono;
  engine::UtcTime epoch{};
  EXPECT_EQ(engine::unixTicks(epoch), 0);
  EXPECT_EQ(engine::localTicks(epoch, seconds(0)), engine::kTicksAt1970);
  // 2024-01-01 00:00:00 UTC at UTC+7 is 07:00 local.
  engine::UtcTime newYear = engine::UtcTime(seconds(1704067200));
  EXPECT_EQ(engine::unixTicks(newYear), 1704067200LL * 10'000'000);
  int64_t local = engine::localTicks(newYear, hours(7));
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
