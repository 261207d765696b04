// The start-up's consent roads: ads started only when consent allows them, the full splash wait when
// it does not, and the late retry once the game has loaded, which starts the ads when consent comes
// then (once, without the splash slots), waits for the network, and never asks twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/network_service.h"
#include "tests/content/startup_fixture.h"

namespace {

using gunsim::GameFlowHandle;
using gunsim::ScStatic;
using gunsim::UMP;
using Outcome = sdk::FormOutcome::Kind;

class StartUpConsent : public startup_testing::StartUpFixture {
 protected:
  int ConsentCalls(const std::string& name) {
    return int(app().service<sdk::Sdks>().standIns().callLog().named(name).size());
  }
  bool RunUntilLoaded(double seconds) {
    return RunUntil([] { return GameFlowHandle::gameLoaded; }, seconds);
  }
  void SetOnline(bool online) {
    app().service<engine::NetworkService>().setReachability(
        online ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
               : engine::NetworkReachability::NotReachable);
  }
};

TEST_F(StartUpConsent, RefusedConsentKeepsTheAdsOffWaitsTheFullSplashTimeAndAsksAgainOnceLoaded) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Decline, {}, 0.5});
  ASSERT_TRUE(RunUntil([&] { return Flow()->completeInit; }, 10));
  EXPECT_FALSE(Flow()->isAcceptUMP);
  EXPECT_FALSE(provider->Called("Init"));
  EXPECT_EQ(StepOf("Ads Manager initialize..."), nullptr);
  Advance(2);
  EXPECT_NEAR(Progress(), 0.3f, 1e-4) << "the bar stands at 0.3 through the wait";
  const double waitBegan = engine::Time::time() - 2;
  ASSERT_TRUE(RunUntilMessage("Everything OK!...", 14));
  EXPECT_NEAR(StepOf("Everything OK!...")->time - waitBegan, 15, 0.1);
  EXPECT_NEAR(StepOf("Everything OK!...")->progress, 0.3f, 1e-4);

  // Once loaded: the consent is forgotten and asked for again, and this time given.
  consent().scriptForm({Outcome::Grant, {}, 0.5});
  ASSERT_TRUE(RunUntilLoaded(5));
  EXPECT_EQ(ConsentCalls("ConsentInformation.reset"), 0);
  Step(2);
  EXPECT_TRUE(Flow()->isAcceptUMP);
  EXPECT_EQ(ConsentCalls("ConsentInformation.reset"), 1);
  ASSERT_TRUE(RunUntil([&] { return provider->Called("Init"); }, 3));
  EXPECT_TRUE(UMP::CanRequestAds());
  EXPECT_EQ(ConsentCalls("ConsentForm.loadAndShowConsentFormIfRequired"), 2);
  ASSERT_TRUE(provider->initSettings);
  EXPECT_FALSE(provider->initSettings->AdMobSettings().useInterSplash) << "the splash has passed";
  EXPECT_FALSE(provider->initSettings->AdMobSettings().useMrectOpen);

  Advance(20);
  EXPECT_EQ(provider->Count("Init"), 1);
  EXPECT_EQ(ConsentCalls("ConsentInformation.update"), 2) << "the retry runs once";
}

TEST_F(StartUpConsent, RefusedAgainOnTheRetryTheAdsStayOffForTheRun) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Decline, {}, 0.2});
  consent().scriptForm({Outcome::Decline, {}, 0.2});
  ASSERT_TRUE(RunUntilLoaded(30));
  Advance(10);
  EXPECT_EQ(ConsentCalls("ConsentInformation.update"), 2);
  EXPECT_FALSE(provider->Called("Init"));
  EXPECT_FALSE(provider->Called("ForceInitAgain"));
}

TEST_F(StartUpConsent, OfflineAfterLoadingTheRetryWaitsForTheNetwork) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Decline, {}, 0});
  ASSERT_TRUE(RunUntil([&] { return Flow()->completeInit; }, 10));
  SetOnline(false);
  ASSERT_TRUE(RunUntilLoaded(25));
  Advance(30);
  EXPECT_FALSE(Flow()->isAcceptUMP);
  EXPECT_EQ(ConsentCalls("ConsentInformation.update"), 1);
  consent().scriptForm({Outcome::Grant, {}, 0});
  SetOnline(true);
  Step(2);
  EXPECT_TRUE(Flow()->isAcceptUMP);
  ASSERT_TRUE(RunUntil([&] { return provider->Called("Init"); }, 2));
}

TEST_F(StartUpConsent, ConsentGivenOnAnEarlierLaunchStartsTheAdsWithoutAForm) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Grant, {}, 0});
  ASSERT_TRUE(RunUntil([&] { return provider->Called("Init"); }, 10));
  Relaunch();
  consent().setRegionRequiresConsent(true);
  ASSERT_TRUE(RunUntil([&] { return provider->Called("Init"); }, 10));
  EXPECT_EQ(ConsentCalls("ConsentForm.loadAndShowConsentFormIfRequired"), 0);
  EXPECT_TRUE(provider->initSettings->AdMobSettings().useInterSplash);
  EXPECT_TRUE(Flow()->isAcceptUMP);
}

TEST_F(StartUpConsent, AConsentErrorStartsTheGameWithoutAdsAndTheRetryStartsThem) {
  consent().scriptUpdate({sdk::UpdateOutcome::Kind::Error, "Consent service unavailable.", 0.3});
  ASSERT_TRUE(RunUntil([&] { return Flow()->completeInit; }, 10));
  EXPECT_TRUE(UMP::Instance()->HasUnknownError);
  EXPECT_FALSE(provider->Called("Init"));
  ASSERT_TRUE(RunUntilLoaded(25));
  ASSERT_TRUE(RunUntil([&] { return provider->Called("Init"); }, 2))
      << "outside the consent region the retry's update allows ads";
}

// A consent SDK that never answers: the start-up goes on after 15 s of real time without ads, and no
// retry is stacked on the gathering that still waits.
TEST_F(StartUpConsent, ASilentConsentSdkCostsFifteenSecondsAndNothingMore) {
  consent().scriptUpdate({sdk::UpdateOutcome::Kind::Never, {}, 0});
  ASSERT_TRUE(RunUntilMessage("Checking UMP...", 5));
  const double asked = StepOf("Checking UMP...")->time;
  ASSERT_TRUE(RunUntil([&] { return Flow()->completeInit; }, 16));
  EXPECT_NEAR(engine::Time::time() - asked, 15, 0.05);
  EXPECT_TRUE(log().contains(
      engine::LogLevel::Warning,
      "UMP UNKNOWN --> no answer from the consent SDK in 15 s; going on with ads not allowed"));
  ASSERT_TRUE(RunUntilLoaded(20));
  Advance(10);
  EXPECT_EQ(ConsentCalls("ConsentInformation.update"), 1);
  EXPECT_FALSE(provider->Called("Init"));
}

// The player reads the consent form longer than the start-up waits: the game goes on without ads, and
// when the player agrees later the ads start without asking a second time.
TEST_F(StartUpConsent, AFormAnsweredAfterTheStartUpWentOnStartsTheAdsWithoutAskingAgain) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Ask, {}, 0});
  ASSERT_TRUE(RunUntilLoaded(40));
  EXPECT_FALSE(provider->Called("Init"));
  Advance(3);
  EXPECT_FALSE(Flow()->isAcceptUMP) << "the retry waits for the gathering still on screen";
  ASSERT_TRUE(consent().answerForm(sdk::FormAnswer::Grant));
  ASSERT_TRUE(RunUntil([&] { return provider->Called("Init"); }, 2));
  EXPECT_EQ(ConsentCalls("ConsentInformation.reset"), 0);
  EXPECT_EQ(ConsentCalls("ConsentForm.loadAndShowConsentFormIfRequired"), 1);
}

}  // namespace
