// Muting and restoring around full-screen ads, whatever order the SDK's events arrive in and however
// they fall into frames: once an ad has gone, the game runs at time scale 1 with its sound back.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "tests/ads/provider_fixture.h"

namespace provider_testing {
namespace {

using sdk::LoadOutcome;
using sdk::ShowStep;

// What the test does to the ad, step by step. NextFrame is not an SDK event but a frame boundary:
// events without one between them are raised within the same frame.
enum class Event { Opened, Closed, Failed, NextFrame };

struct Order {
  // Also becomes the suffix of the test name, where GoogleTest accepts only letters, digits and
  // underscores, and must be unique.
  const char* name;
  std::vector<Event> events;
  // The rewarded test reads it differently: no order here earns a reward, so true means silence
  // and false means a single false.
  bool outcomeShown;  // what the interstitial request hears
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Order& order, std::ostream* out) { *out << order.name; }

// The two orders with Closed first check that an opening reported late does not mute or stop the
// game again after the ad has gone.
const Order kOrders[] = {
    {"OpenedThenClosedInOneFrame", {Event::Opened, Event::Closed}, true},
    {"OpenedThenClosedFramesApart", {Event::Opened, Event::NextFrame, Event::Closed}, true},
    {"ClosedThenOpenedInOneFrame", {Event::Closed, Event::Opened}, true},
    {"OpenedLandingAFrameAfterItsClose", {Event::Closed, Event::NextFrame, Event::Opened}, true},
    {"FailedWithoutOpened", {Event::Failed}, false},
    {"OpenedThenFailed", {Event::Opened, Event::NextFrame, Event::Failed}, false},
};

// WithParamInterface is mixed in because the fixture already brings its own test base;
// TestWithParam would add a second one.
class ProviderSound : public ProviderFixture, public testing::WithParamInterface<Order> {
 protected:
  void SetUp() override {
    ProviderFixture::SetUp();
    data.useInterSplash = false;
    data.useMrectOpen = false;
    data.preloadReward = true;
    StartAds();
    Step(2);
    MoveClock(16);
    Sim().setDefaultShow(sdk::ShowScript{});  // shows hold; the test raises the events
  }
  void Raise(sdk::FullScreenAd& ad, const std::vector<Event>& events) {
    for (Event event : events) {
      switch (event) {
        case Event::Opened:
          ad.opened().raise();
          break;
        case Event::Closed:
          ad.closed().raise();
          break;
        case Event::Failed:
          ad.failedToShow().raise(sdk::AdError{});
          break;
        case Event::NextFrame:
          Step(1);
          break;
      }
    }
  }
  void ExpectGameBack() {
    // The sound is given more time than the time scale to come back, so the volume is checked only
    // after a further second.
    Advance(1.1);
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);
    EXPECT_FALSE(provider->FullScreenBusy());
  }
};

TEST_P(ProviderSound, AnInterstitialGivesTheGameBackAndAnswersOnce) {
  ASSERT_TRUE(provider->IsInterstitialLoaded());
  // Holds its own reference, so the ad outlives Raise even if the provider lets go of it at the
  // close and an Opened is still to come.
  std::shared_ptr<sdk::InterstitialAd> ad = provider->inter;
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Step(1);
  Raise(*ad, GetParam().events);
  ExpectGameBack();
  EXPECT_EQ(outcomes, std::vector<bool>{GetParam().outcomeShown});
}

TEST_P(ProviderSound, ARewardedAdGivesTheGameBack) {
  ASSERT_TRUE(provider->IsRewardedVideoLoaded());
  std::shared_ptr<sdk::RewardedAd> ad = provider->rewardedAd;
  std::vector<bool> outcomes;
  ShowRewarded(outcomes);
  Step(1);
  Raise(*ad, GetParam().events);
  ExpectGameBack();
  EXPECT_EQ(outcomes, GetParam().outcomeShown ? std::vector<bool>{} : std::vector<bool>{false});
}

// Runs both parameterised tests once for each of the six orders, twelve cases in all, with names
// ending in the order's name.
INSTANTIATE_TEST_SUITE_P(EventOrders, ProviderSound, testing::ValuesIn(kOrders),
                         [](const testing::TestParamInfo<Order>& info) {
                           return std::string(info.param.name);
                         });

// Kept apart from ProviderSound because a parameterised fixture cannot be used with TEST_F.
class ProviderMute : public ProviderFixture {};

TEST_F(ProviderMute, AnAdOnScreenMutesTheGameUntilItCloses) {
  data.useInterSplash = false;
  data.useMrectOpen = false;
  StartAds();
  Step(2);
  MoveClock(16);
  // The ad closes at 3 s. The checks fall at 1 s (stopped and silent), 3.1 s (running again) and
  // 4.2 s (sound back).
  Sim().scriptShow(kInter, {ShowStep::opened(), ShowStep::closed(3)});
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Advance(1);
  EXPECT_EQ(TimeScale(), 0.f);
  EXPECT_EQ(engine::AudioListener::volume(), 0.f);
  Advance(2.1);
  EXPECT_EQ(TimeScale(), 1.f);
  Advance(1.1);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
}

}  // namespace
}  // namespace provider_testing
