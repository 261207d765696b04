// The app-open ad at a return to the foreground: preloaded and shown at once, or loaded behind the
// foreground wait and shown as soon as it is ready within the wait; never over another full-screen
// ad, a wait or the start-up; an ad that loads late is shown at the next return; one that never
// answers gives the game back.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "tests/ads/provider_fixture.h"

namespace provider_testing {
namespace {

using sdk::LoadOutcome;
using sdk::ShowStep;

class ProviderAppOpen : public ProviderFixture {
 protected:
  void SetUp() override {
    ProviderFixture::SetUp();
    data.useInterSplash = false;
    data.useMrectOpen = false;
  }
  void LeaveAndReturn() {
    Sim().simulateBackground();
    Step(1);
    Sim().simulateForeground();
    Step(2);
  }
  size_t OpenLoads() { return UnitsOf("AppOpenAd.load").size(); }
  bool OpenAdOnScreen() {
    auto up = Sim().onScreen();
    return up && up->unitId == kOpen;
  }
};

TEST_F(ProviderAppOpen, APreloadedAdShowsAtOnceAndTheNextLoadsAfterItsClose) {
  data.preloadAdOpen = true;
  StartAds();
  Step(2);
  ASSERT_TRUE(provider->IsOpenAdsReady());
  Sim().scriptShow(kOpen, {ShowStep::opened(), ShowStep::closed(1)});
  LeaveAndReturn();
  EXPECT_TRUE(OpenAdOnScreen());
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(TimeScale(), 1.f) << "the preloaded road leaves the game running";
  Advance(1.1);
  EXPECT_FALSE(provider->isShowingAppOpen);
  EXPECT_EQ(OpenLoads(), 2u);
  EXPECT_TRUE(provider->IsOpenAdsReady());
}

TEST_F(ProviderAppOpen, WithoutPreloadingTheWaitShowsTheAdTheMomentItIsReady) {
  StartAds();
  Sim().scriptLoad(kOpen, LoadOutcome::fill(2));
  Sim().scriptShow(kOpen, {ShowStep::opened(), ShowStep::closed(1)});
  LeaveAndReturn();
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(OverlayText(), "Loading... please wait!");
  EXPECT_TRUE(provider->loadOpenAd);
  Advance(2.1);
  EXPECT_TRUE(OpenAdOnScreen());
  EXPECT_EQ(TimeScale(), 0.f);
  Advance(1.1);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_FALSE(provider->loadOpenAd);
  Advance(4);
  EXPECT_EQ(UnitsOf("AppOpenAd.show").size(), 1u) << "the rest of the wait shows nothing more";
}

TEST_F(ProviderAppOpen, AnAdReadyOnlyAfterTheWaitIsShownAtTheNextReturn) {
  StartAds();
  Sim().scriptLoad(kOpen, LoadOutcome::fill(5));
  LeaveAndReturn();
  Advance(6.5);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Sim().onScreen());
  EXPECT_TRUE(provider->IsOpenAdsReady());
  Sim().scriptShow(kOpen, {ShowStep::opened(), ShowStep::closed(1)});
  LeaveAndReturn();
  EXPECT_TRUE(OpenAdOnScreen());
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(OpenLoads(), 1u);
}

TEST_F(ProviderAppOpen, OnlyTheFirstReturnAfterALeaveActs) {
  StartAds();
  Sim().scriptLoad(kOpen, LoadOutcome::never());
  LeaveAndReturn();
  Sim().simulateForeground();
  Step(2);
  EXPECT_EQ(OpenLoads(), 1u);
}

TEST_F(ProviderAppOpen, NothingComesOverAnotherAdATeaBreakOrTheStartUp) {
  data.preloadAdOpen = true;
  StartAds();
  Step(2);
  MoveClock(16);
  // The start-up screen.
  gunsim::GameFlowHandle::gameLoaded = false;
  LeaveAndReturn();
  EXPECT_FALSE(Sim().onScreen());
  gunsim::GameFlowHandle::gameLoaded = true;
  // An interstitial on screen.
  Sim().scriptShow(kInter, {ShowStep::opened()});
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Step(2);
  LeaveAndReturn();
  EXPECT_EQ(Sim().onScreen()->unitId, kInter);
  Sim().closeCurrent();
  Step(2);
  // A tea break.
  Sim().scriptLoad(kReward, LoadOutcome::never());
  ShowRewarded(outcomes);
  Step(1);
  LeaveAndReturn();
  EXPECT_FALSE(Sim().onScreen());
  EXPECT_TRUE(UnitsOf("AppOpenAd.show").empty());
}

TEST_F(ProviderAppOpen, AnAdThatNeverAnswersGivesTheGameBackAfterFiveSeconds) {
  StartAds();
  Sim().scriptShow(kOpen, {});  // on screen without a word
  LeaveAndReturn();
  Step(2);
  ASSERT_TRUE(OpenAdOnScreen());
  EXPECT_EQ(TimeScale(), 0.f);
  Advance(gunsim::AdMobHandler::kOpenAdSilenceSeconds + 0.1);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_TRUE(log().containsPrefix("[AdsManager]: The app-open ad gave no answer"));
  EXPECT_FALSE(provider->FullScreenBusy());
  Advance(1.1);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f);
}

TEST_F(ProviderAppOpen, ShowAdsOpenDoneStartsTheGameAgain) {
  engine::Time::setTimeScale(0);
  flow->ShowAdsOpenDone();
  EXPECT_EQ(TimeScale(), 1.f);
}

}  // namespace
}  // namespace provider_testing
