// The provider's start: the SDK started only while ads are on, the splash slots each counting once
// toward the start-up's count (loaded, given up or empty), the general preload once, the late start,
// revenue reports, and teardown releasing every ad.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/ads/provider_fixture.h"

namespace provider_testing {
namespace {

using sdk::LoadOutcome;
using sdk::ShowStep;

class ProviderStart : public ProviderFixture {
 protected:
  int Steps() const { return manager->stepLoadSplash; }
  size_t Loads(const std::string& call, const std::string& unit) {
    size_t n = 0;
    // The comparison yields 0 or 1, so the sum is the number of calls whose first argument is this
    // unit.
    for (const std::string& u : UnitsOf(call)) n += u == unit;
    return n;
  }
  // The tests use this as the sign that the general preload has run, because kInter is not a
  // splash unit.
  size_t InterLoads() { return Loads("InterstitialAd.load", kInter); }
};

TEST_F(ProviderStart, BothSplashSlotsCountOnceAndThePreloadStartsWhenTheSplashInterstitialEnds) {
  // The two fills are a second apart so that each slot's count can be seen by itself: 1 after 1.05
  // s, 2 after 2.05 s.
  Sim().scriptLoad(kMrecOpen, LoadOutcome::fill(1));
  Sim().scriptLoad(kInterSplash, LoadOutcome::fill(2));
  StartAds();
  EXPECT_TRUE(provider->IsInitialized());
  EXPECT_EQ(Steps(), 0);
  Advance(1.05);
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(InterLoads(), 0u) << "the general preload waits for the splash full-screen slot";
  Advance(1);
  EXPECT_EQ(Steps(), 2);
  EXPECT_EQ(InterLoads(), 1u);
  EXPECT_TRUE(provider->IsInterstitialSplashLoaded());
  // Only one full-screen splash ad is asked for, and the interstitial was chosen here.
  EXPECT_EQ(Loads("AppOpenAd.load", kOpenSplash), 0u);
  // The SDK refreshing the splash MREC is not a splash slot ending.
  Sim().refresh(kMrecOpen);
  Step(3);
  EXPECT_EQ(Steps(), 2);
  EXPECT_TRUE(provider->loadAllAds);
}

TEST_F(ProviderStart, WhichSplashFullScreenAdIsAskedFor) {
  // The interstitial needs both of its flags and goes first; otherwise the app-open ad needs both
  // of its own; otherwise nothing is loaded. In the third row useInterSplash is off, so the
  // app-open ad is asked for although useInter is on.
  struct Case {
    bool useInter, useInterSplash, useOpenAds, useOpenAdSplash;
    size_t interSplashLoads, openSplashLoads;
  };
  const Case cases[] = {
      {true, true, true, true, 1, 0},   {false, true, true, true, 0, 1},  {true, false, true, true, 0, 1},
      {true, false, false, true, 0, 0}, {true, false, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.useInter << c.useInterSplash << c.useOpenAds << c.useOpenAdSplash);
    // Each row gets a new application and call log, so its loads count from zero. BuildWorld also
    // resets data and the managers, so the flags must be set after it and before StartAds.
    restartApp();
    BuildWorld();
    firebase->remoteData.UseInter = c.useInter;
    firebase->remoteData.UseOpenAds = c.useOpenAds;
    data.useInterSplash = c.useInterSplash;
    data.useOpenAdSplash = c.useOpenAdSplash;
    StartAds();
    EXPECT_EQ(Loads("InterstitialAd.load", kInterSplash), c.interSplashLoads);
    EXPECT_EQ(Loads("AppOpenAd.load", kOpenSplash), c.openSplashLoads);
  }
}

TEST_F(ProviderStart, WithoutASplashFullScreenAdTheSlotCountsAtOnceAndThePreloadRunsInTheSameStep) {
  data.useInterSplash = false;
  data.useOpenAdSplash = false;
  // The MREC slot never ends, so the single step counted below can only be the missing full-screen
  // slot.
  Sim().scriptLoad(kMrecOpen, LoadOutcome::never());
  StartAds();
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(InterLoads(), 1u);
}

TEST_F(ProviderStart, ASplashSlotWithoutUnitIdsCountsAsGivenUpAtOnce) {
  data.inter_splash_keyID.key_android.clear();
  data.mrec_open_keyID.key_android.clear();
  StartAds();
  EXPECT_EQ(Steps(), 2);
  EXPECT_EQ(InterLoads(), 1u) << "the general preload runs as after a give-up";
}

TEST_F(ProviderStart, ASplashSlotThatGivesUpCountsOnceAndStartsThePreload) {
  data.inter_splash_keyID.key_android = {kInterSplash, "ca-app-pub-1000/10"};
  data.mrec_open_keyID.key_android = {kMrecOpen, "ca-app-pub-1000/11"};
  // Every id of both slots fails, four failures in all, yet the count ends at 2: a slot counts
  // when its whole list is used up and not for each failed id.
  for (const char* unit : {"ca-app-pub-1000/10", "ca-app-pub-1000/11"})
    Sim().scriptLoad(unit, LoadOutcome::noFill());
  Sim().scriptLoad(kInterSplash, LoadOutcome::noFill());
  Sim().scriptLoad(kMrecOpen, LoadOutcome::noFill());
  StartAds();
  Step(4);
  EXPECT_EQ(Steps(), 2);
  EXPECT_EQ(InterLoads(), 1u);
  EXPECT_FALSE(provider->mrecOpen) << "a banner slot that gave up keeps no view";
}

TEST_F(ProviderStart, TheSplashInterstitialsCloseGivesTheGameBackAndHoldsInterstitialsBack) {
  StartAds();
  Step(2);
  ASSERT_TRUE(manager->IsInterSplashReady());
  Sim().scriptShow(kInterSplash, {ShowStep::opened(), ShowStep::closed(1)});
  manager->ShowInterSplash();
  Step(2);
  EXPECT_EQ(TimeScale(), 0.f);
  EXPECT_TRUE(provider->FullScreenBusy());
  // Takes the wall clock past the 15 s while the ad is still open. Without a reset at the close,
  // CheckInterstitialTime would now allow an interstitial, so the false below proves the reset.
  MoveClock(16);
  Advance(1);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_FALSE(manager->CheckInterstitialTime()) << "the close reset the pacing clock";
  manager->ShowInterSplash();
  Step(2);
  EXPECT_EQ(UnitsOf("InterstitialAd.show").size(), 1u) << "shown once";
}

TEST_F(ProviderStart, TheLateStartPreloadsOnceAndAsksForNoSplashSlot) {
  Sim().setInitOutcome(false);
  StartAds();
  EXPECT_FALSE(provider->IsInitialized());
  // Must be switched before ForceInitAgain, or the second attempt would fail like the first.
  Sim().setInitOutcome(true);
  manager->ForceInitAgain();
  Step(3);
  EXPECT_TRUE(provider->IsInitialized());
  EXPECT_EQ(InterLoads(), 1u);
  EXPECT_EQ(Loads("InterstitialAd.load", kInterSplash), 0u);
  EXPECT_EQ(Loads("BannerView.create", kMrecOpen), 0u);
  // The late start leaves the start-up's count alone, as it has no splash slot that could end.
  EXPECT_EQ(Steps(), 0);
  provider->RequestAllAds();
  Step(2);
  EXPECT_EQ(InterLoads(), 1u) << "the general preload runs once";
}

TEST_F(ProviderStart, WithAdsSwitchedOffTheSdkIsNeverStarted) {
  // Set before StartAds, because that is where the SDK would be started.
  manager->isForcedAdEnabled = false;
  StartAds();
  EXPECT_EQ(Calls().count("MobileAds.initialize"), 0u);
  EXPECT_FALSE(provider->IsInitialized());
}

TEST_F(ProviderStart, PaidEventsReportTheirRevenueInCurrencyUnits) {
  StartAds();
  Step(2);
  MoveClock(16);
  // Paid amounts arrive in millionths of a currency unit, so 2500000 has to be reported as 2.5.
  // This one travels through a shown ad, while the second report below calls OnAdPaid directly.
  Sim().scriptShow(kInter, {ShowStep::opened(), ShowStep::paid({2500000, "EUR"}), ShowStep::closed()});
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Step(3);
  provider->OnAdPaid({1234567, "USD"});
  const std::vector<sdk::RevenueReport> reports =
      app().service<sdk::Sdks>().standIns().simulatedAttribution().reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].monetizationNetwork, "admob");
  EXPECT_EQ(reports[0].mediationNetwork, sdk::MediationNetwork::AdMob);
  EXPECT_EQ(reports[0].currencyCode, "EUR");
  EXPECT_EQ(reports[0].revenue, 2.5);
  EXPECT_TRUE(reports[0].additionalParameters.empty());
  // An exact comparison on purpose: a quotient rounded to float would not equal this double. The
  // 2.5 above could not show the difference, since float holds it exactly.
  EXPECT_EQ(reports[1].revenue, 1.234567) << "divided in double precision";
}

TEST_F(ProviderStart, TeardownReleasesEveryAdAndDropsWhatIsStillOnItsWay) {
  // Keeps the interstitial's load in flight when the manager is destroyed; it is due about 2 s
  // later, within the 3 s advanced below.
  Sim().scriptLoad(kInter, LoadOutcome::fill(2));
  StartAds();
  Step(2);
  // Without a live ad at this point, the zero after the teardown would prove nothing.
  ASSERT_GT(Sim().liveCount(), 0u);
  // The fixture still holds the provider through its shared pointer, so the ads have to be
  // released by the teardown itself and not by the provider's destructor.
  engine::destroy(&manager->object());
  Advance(3);
  EXPECT_EQ(Sim().liveCount(), 0u) << "the late interstitial is released on arrival";
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

}  // namespace
}  // namespace provider_testing
