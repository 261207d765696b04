// Every interstitial and rewarded request gets exactly one outcome, on the main thread, after the
// request returned: a ready ad shown and closed, a tea break that shows its ad or runs out, a refusal,
// a missing or vanished wait screen, and a request while another full-screen ad is up.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/ads/provider_fixture.h"

namespace provider_testing {
namespace {

using sdk::LoadOutcome;
using sdk::ShowStep;

// Everything in data has to be set before StartAds, which builds the ads settings from it.
// Unscripted loads fill in the simulator, so a test that needs an empty slot must script the miss.
class ProviderOutcomes : public ProviderFixture {
 protected:
  void SetUp() override {
    ProviderFixture::SetUp();
    data.useInterSplash = false;
    data.useMrectOpen = false;
  }
  // The ads started with the preloaded interstitial and rewarded loads answered as given, and the
  // interstitial pacing's first 15 s passed.
  void StartWith(LoadOutcome interLoad, LoadOutcome rewardLoad = LoadOutcome::noFill()) {
    // Both scripts go in before StartAds because the preload issues its loads during the start. A
    // script given after StartWith applies to the next load of that unit, which is how tests give
    // the preload and a later request different answers.
    Sim().scriptLoad(kInter, interLoad);
    Sim().scriptLoad(kReward, rewardLoad);
    data.preloadReward = true;  // the rewarded slot loads with the general preload too
    StartAds();
    Step(2);
    // Moves only the wall clock and runs no frame, so the state the preload left is still what the
    // test finds.
    MoveClock(16);
  }
  bool OnScreen(const std::string& unit) {
    auto up = Sim().onScreen();
    return up && up->unitId == unit;
  }
};

// --- interstitials -------------------------------------------------------------------------------------

TEST_F(ProviderOutcomes, AReadyInterstitialShowsAtOnceAndTrueFollowsItsCloseAfterTheManagersHook) {
  // The hook and the outcome write into one list, so the final comparison checks their order as
  // well as their number.
  StartWith(LoadOutcome::fill());
  ASSERT_TRUE(provider->IsInterstitialLoaded());
  std::vector<std::string> order;
  manager->_OnInterShowComplete = [&order] { order.push_back("hook"); };
  Sim().scriptShow(kInter, {ShowStep::opened(), ShowStep::closed(1)});
  manager->ShowInterstitial([&order](bool shown) { order.push_back(shown ? "true" : "false"); });
  EXPECT_TRUE(order.empty()) << "never inside the request";
  Step(2);
  EXPECT_TRUE(OnScreen(kInter));
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(provider->isShowingAds);
  // The scripted close comes 1 s after the opening, and the extra 0.05 s leaves frames for the
  // outcome to be delivered.
  Advance(1.05);
  EXPECT_EQ(order, (std::vector<std::string>{"hook", "true"}));
  EXPECT_FALSE(provider->isShowingAds);
  Advance(1);
  EXPECT_EQ(order.size(), 2u) << "one outcome only";
}

TEST_F(ProviderOutcomes, WithPreloadingAClosedInterstitialLoadsTheNextOne) {
  data.preloadInter = true;
  StartWith(LoadOutcome::fill());
  std::vector<bool> outcomes;
  Sim().scriptShow(kInter, {ShowStep::opened(), ShowStep::closed(0.5)});
  ShowInterstitial(outcomes);
  // Passes the close at 0.5 s. The frames stepped after the outcome then let the follow-up load be
  // answered, giving two loads: the preload's and the one the close started.
  Advance(0.6);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  Step(2);
  EXPECT_EQ(UnitsOf("InterstitialAd.load").size(), 2u);
  EXPECT_TRUE(provider->IsInterstitialLoaded());
}

// With preloadInter on, an empty slot takes no tea break: the request is refused at once and a
// load starts for a later one.
TEST_F(ProviderOutcomes, WithPreloadingAMissingInterstitialIsAMissAndStartsALoad) {
  data.preloadInter = true;
  StartWith(LoadOutcome::noFill());
  // The 3 s delay keeps this load in flight while the outcome is checked, so the false cannot be
  // its answer.
  Sim().scriptLoad(kInter, LoadOutcome::fill(3));
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Step(1);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(UnitsOf("InterstitialAd.load").size(), 2u);
}

TEST_F(ProviderOutcomes, ATeaBreakShowsItsAdTheMomentItLoads) {
  // The failed preload leaves the slot empty, which with preloadInter not switched on here sends
  // the request into a tea break with a load of its own.
  StartWith(LoadOutcome::noFill());
  Sim().scriptLoad(kInter, LoadOutcome::fill(2));
  Sim().scriptShow(kInter, {ShowStep::opened(), ShowStep::closed(1)});
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Step(1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(OverlayText(), "Time to break!");
  Advance(2.05);
  EXPECT_TRUE(OnScreen(kInter));
  EXPECT_FALSE(waitScreen->IsWaiting());
  EXPECT_TRUE(outcomes.empty()) << "no false for a tea break that showed its ad";
  Advance(1);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  // Runs well past the 5 s a tea break lasts, so a wait that was still counting after its ad was
  // shown would add a stray false here.
  Advance(5);
  EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(ProviderOutcomes, ATeaBreakThatRunsOutIsAMissAndItsLateAdWaitsForTheNextRequest) {
  StartWith(LoadOutcome::noFill());
  // Arrives about 1 s after the tea break has ended. The checks fall at 4.9 s (no answer yet), 5.1
  // s (false) and 6.1 s (loaded but not shown).
  Sim().scriptLoad(kInter, LoadOutcome::fill(6));
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Advance(4.9);
  EXPECT_TRUE(outcomes.empty());
  Advance(0.2);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(OverlayShown() && waitScreen->IsWaiting());
  Advance(1);
  EXPECT_TRUE(provider->IsInterstitialLoaded());
  EXPECT_FALSE(Sim().onScreen()) << "the late ad is not shown by the ended tea break";
  // Puts another 16 s on the wall clock so that the interstitial pacing cannot be what decides the
  // second request.
  MoveClock(16);
  Sim().scriptShow(kInter, {ShowStep::opened(), ShowStep::closed()});
  ShowInterstitial(outcomes);
  Step(3);
  // Both requests record into the same list: the false is from the tea break that ran out, the
  // true from the late ad shown and closed by the second request.
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(ProviderOutcomes, ATeaBreakTriesEachIdOfItsListAndIsAMissWhenAllFail) {
  const std::string second = "ca-app-pub-1000/9";
  data.inter_keyID.key_android = {kInter, second};
  // Scripts for one unit are used up in the order they were given. Each id therefore fails at once
  // for the preload and after 1 s for the tea break; the tea break's script for kInter is the one
  // StartWith adds below.
  Sim().scriptLoad(second, LoadOutcome::noFill());  // the preload's walk
  Sim().scriptLoad(kInter, LoadOutcome::noFill());  // the preload's walk
  Sim().scriptLoad(second, LoadOutcome::noFill(1));
  StartWith(LoadOutcome::noFill(1));
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Advance(5.1);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  const std::vector<std::string> loads = UnitsOf("InterstitialAd.load");
  // Has to be an ASSERT, because stepping two back from the end of a shorter list would be
  // undefined. Only the last two loads are compared, as the earlier ones belong to the preload.
  ASSERT_GE(loads.size(), 2u);
  EXPECT_EQ((std::vector<std::string>(loads.end() - 2, loads.end())),
            (std::vector<std::string>{kInter, "ca-app-pub-1000/9"}));
}

TEST_F(ProviderOutcomes, WithoutAWaitScreenATeaBreakIsAMissAtOnce) {
  StartWith(LoadOutcome::noFill());
  // The fixture's waitScreen pointer must not be used after this.
  engine::destroy(&waitScreen->object());
  Step(1);
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Step(1);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(log().containsPrefix("[AdsManager]: No UIWaitScreen"));
}

TEST_F(ProviderOutcomes, ATeaBreakCutShortByItsWaitScreenGoingAwayIsAMiss) {
  StartWith(LoadOutcome::noFill());
  // With a load that never answers, only the end of the wait itself can produce an outcome.
  Sim().scriptLoad(kInter, LoadOutcome::never());
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Advance(1);
  waitScreen->object().setActive(false);  // stops the wait without its completion
  // Only about 1 s of the 5 s has passed, so the false comes from the deactivation and not from
  // the wait running out.
  Step(3);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(provider->FullScreenBusy()) << "a later request is not refused as overlapping it";
}

TEST_F(ProviderOutcomes, ARequestWhileAFullScreenAdOrATeaBreakIsUpIsAMiss) {
  StartWith(LoadOutcome::fill(), LoadOutcome::fill());
  Sim().scriptShow(kInter, {ShowStep::opened()});  // held open
  std::vector<bool> first, second, rewarded;
  ShowInterstitial(first);
  Step(2);
  // Without this the pacing could refuse the second interstitial, and its false would say nothing
  // about the overlap.
  MoveClock(16);
  ShowInterstitial(second);
  ShowRewarded(rewarded);
  Step(2);
  EXPECT_EQ(second, std::vector<bool>{false});
  EXPECT_EQ(rewarded, std::vector<bool>{false});
  EXPECT_TRUE(OnScreen(kInter));
  Sim().closeCurrent();
  Step(2);
  // The manager hands each outcome to the latest request's callback: the close's true lands there.
  EXPECT_TRUE(first.empty());
  // The false is the overlap refusal of the second request; the true belongs to the first
  // request's ad, closed afterwards.
  EXPECT_EQ(second, (std::vector<bool>{false, true}));
}

// --- rewarded ads ------------------------------------------------------------------------------------

TEST_F(ProviderOutcomes, ARewardedAdWatchedToItsRewardAnswersTrueOnce) {
  StartWith(LoadOutcome::noFill(), LoadOutcome::fill());
  ASSERT_TRUE(provider->IsRewardedVideoLoaded());
  // The reward and the close are set apart on purpose: at 1.05 s the reward has been earned while
  // the ad is still open, so the true must come from the reward event.
  Sim().scriptShow(kReward, {ShowStep::opened(), ShowStep::rewardEarned({}, 1), ShowStep::closed(1)});
  std::vector<bool> outcomes;
  ShowRewarded(outcomes);
  Advance(1.05);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  Advance(1);
  EXPECT_EQ(outcomes, std::vector<bool>{true}) << "the close adds nothing";
  EXPECT_FALSE(provider->isShowingAds);
}

// Pins down that the callback stays silent here, with neither true nor false, so a caller cannot
// count on a false when the player leaves early. The game itself still runs again.
TEST_F(ProviderOutcomes, ARewardedAdClosedBeforeItsRewardAnswersNothing) {
  StartWith(LoadOutcome::noFill(), LoadOutcome::fill());
  Sim().scriptShow(kReward, {ShowStep::opened(), ShowStep::closed(1)});
  std::vector<bool> outcomes;
  ShowRewarded(outcomes);
  Advance(2);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(TimeScale(), 1.f);
}

TEST_F(ProviderOutcomes, AFailedShowIsAMissAndGivesTheGameBack) {
  StartWith(LoadOutcome::fill(), LoadOutcome::fill());
  Sim().scriptShow(kReward, {ShowStep::failed({sdk::kShowErrorInternal, "broken", "sdk.ads"})});
  Sim().scriptShow(kInter, {ShowStep::failed({sdk::kShowErrorInternal, "broken", "sdk.ads"})});
  std::vector<bool> rewarded, interstitial;
  ShowRewarded(rewarded);
  // Lets the rewarded failure be handled before the next request. If the provider were still busy,
  // the interstitial would be refused for overlapping, and that false would look the same as a
  // failed show.
  Step(2);
  ShowInterstitial(interstitial);
  Step(2);
  EXPECT_EQ(rewarded, std::vector<bool>{false});
  EXPECT_EQ(interstitial, std::vector<bool>{false});
  EXPECT_FALSE(provider->isShowingAds);
  EXPECT_FALSE(provider->FullScreenBusy());
  EXPECT_EQ(TimeScale(), 1.f);
}

TEST_F(ProviderOutcomes, ARewardedTeaBreakWaitsWithItsOwnMessageAndShowsItsAd) {
  // StartWith is not used because it switches preloadReward on. No clock is moved either, as the
  // 15 s pacing holds back interstitials and not rewarded ads.
  StartAds();  // rewarded ads not preloaded: a request without one takes a tea break
  Sim().scriptLoad(kReward, LoadOutcome::fill(1));
  Sim().scriptShow(kReward, {ShowStep::opened(), ShowStep::rewardEarned(), ShowStep::closed()});
  std::vector<bool> outcomes;
  ShowRewarded(outcomes);
  Step(1);
  EXPECT_EQ(OverlayText(), "Wait a minute!");
  Advance(1.2);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
}

}  // namespace
}  // namespace provider_testing
