// The provider's unit-id walk: each failed load tries the next id at once, in list order; a walk that
// used its ids gives up until the next request; debug mode tries the test id three times; one load
// per slot at a time; ids are trimmed.
#include <gtest/gtest.h>

#include "tests/ads/provider_fixture.h"

namespace provider_testing {
namespace {

using sdk::LoadOutcome;

const std::string kFirst = "ca-app-pub-2000/1";
const std::string kSecond = "ca-app-pub-2000/2";
const std::string kThird = "ca-app-pub-2000/3";

class ProviderWalk : public ProviderFixture {
 protected:
  void SetUp() override {
    ProviderFixture::SetUp();
    // No splash slots: the general preload, and with it the interstitial's walk, starts at once.
    data.useInterSplash = false;
    data.useMrectOpen = false;
    data.inter_keyID.key_android = {kFirst, kSecond, kThird};
  }
  std::vector<std::string> InterLoads() { return UnitsOf("InterstitialAd.load"); }
};

TEST_F(ProviderWalk, FailedLoadsTryTheNextIdAtOnceInOrderThenGiveUp) {
  for (const std::string& unit : {kFirst, kSecond, kThird}) Sim().scriptLoad(unit, LoadOutcome::noFill(1));
  StartAds();
  EXPECT_EQ(InterLoads(), std::vector<std::string>{kFirst});
  Advance(1.05);
  EXPECT_EQ(InterLoads(), (std::vector<std::string>{kFirst, kSecond})) << "no delay between tries";
  Advance(1);
  EXPECT_EQ(InterLoads(), (std::vector<std::string>{kFirst, kSecond, kThird}));
  Advance(10);
  EXPECT_EQ(InterLoads().size(), 3u) << "a walk that gave up tries nothing more";
  EXPECT_FALSE(provider->inter);
  EXPECT_EQ(provider->interDefaultRetry, 2);

  provider->RequestInterstitial();  // reset: from the first id again
  Step(2);
  EXPECT_EQ(InterLoads().back(), kFirst);
  EXPECT_TRUE(provider->IsInterstitialLoaded());
}

TEST_F(ProviderWalk, TheSlotHoldsTheAdOfTheFirstIdThatFills) {
  Sim().scriptLoad(kFirst, LoadOutcome::networkError());
  StartAds();
  Step(3);
  EXPECT_EQ(InterLoads(), (std::vector<std::string>{kFirst, kSecond}));
  ASSERT_TRUE(provider->IsInterstitialLoaded());
  EXPECT_EQ(provider->inter->unitId(), kSecond);
  EXPECT_EQ(provider->interDefaultRetry, 1);
}

TEST_F(ProviderWalk, DebugModeTriesTheTestIdThreeTimesWhateverTheList) {
  data.inter_keyID.key_android.clear();
  const std::string testId = gunsim::AdMobData::inter_id_android;
  for (int i = 0; i < 4; ++i) Sim().scriptLoad(testId, LoadOutcome::internalError());
  StartAds([](gunsim::AdsSetting& settings) { settings.isDebug = true; });
  Step(6);
  EXPECT_EQ(InterLoads(), (std::vector<std::string>{testId, testId, testId}));
}

TEST_F(ProviderWalk, AnEmptyListLoadsNothing) {
  data.inter_keyID.key_android.clear();
  StartAds();
  Step(3);
  EXPECT_TRUE(InterLoads().empty());
  EXPECT_FALSE(provider->IsInterstitialLoaded());
}

TEST_F(ProviderWalk, IdsAreLoadedWithoutTheBlanksAroundThem) {
  data.inter_keyID.key_android = {"  " + kFirst + "\t"};
  StartAds();
  Step(2);
  EXPECT_EQ(InterLoads(), std::vector<std::string>{kFirst});
  EXPECT_TRUE(provider->IsInterstitialLoaded());
}

TEST_F(ProviderWalk, OneLoadPerSlotAtATimeAndANeverAnsweringLoadStopsHoldingTheSlot) {
  Sim().scriptLoad(kFirst, LoadOutcome::never());
  StartAds();
  provider->RequestInterstitial();
  provider->RequestInterstitial();
  Step(3);
  EXPECT_EQ(InterLoads().size(), 1u);
  Advance(gunsim::SlotLoad::kStaleSeconds);
  provider->RequestInterstitial();
  Step(2);
  EXPECT_EQ(InterLoads().size(), 2u);
  EXPECT_TRUE(provider->IsInterstitialLoaded());
}

TEST_F(ProviderWalk, ARequestWhileTheSlotLoadsWaitsForThatLoadInsteadOfStartingAnother) {
  Sim().scriptLoad(kFirst, LoadOutcome::fill(2));
  StartAds();
  int ready = 0;
  provider->_HandleRequestInter(true, [&ready] { ++ready; });
  Advance(2.1);
  EXPECT_EQ(InterLoads().size(), 1u);
  EXPECT_EQ(ready, 1) << "the waiting request hears of the ad the running load brought";
}

}  // namespace
}  // namespace provider_testing
