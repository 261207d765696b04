// Two hours of play against a seeded mix of fills, failures, silent loads and shows: every request is
// answered exactly once and in good time, the live ad objects stay bounded, nothing throws, and the
// game ends up running with its sound.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "tests/ads/long_ad_session.h"
#include "tests/ads/provider_fixture.h"

namespace provider_testing {
namespace {

class ProviderLongSession : public ProviderFixture {
 protected:
  void SetUp() override { AppFixture::SetUp(); }  // the session builds its own managers
};

TEST_F(ProviderLongSession, TwoHoursAnswerEveryRequestOnceWithBoundedAdObjects) {
  LongAdSession session(app(), *clock, 20240501);
  const LongSessionReport report = session.Run(2 * 60 * 60);
  EXPECT_GT(report.requests, 200);
  EXPECT_GT(report.shown, 50) << "the mix lets plenty of ads through";
  EXPECT_GT(report.returns, 40);
  EXPECT_EQ(report.unanswered, 0);
  EXPECT_EQ(report.answeredTwice, 0);
  EXPECT_LT(report.longestWait, 40) << "a tea break, an ad's time on screen, or the player closing it";
  EXPECT_LE(report.mostLiveAds, 10u) << "one ad object per slot, and a spent one on its way out";
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f);
}

}  // namespace
}  // namespace provider_testing
