// Interstitial pacing on the device's local wall clock: held back until strictly more than
// InterstitialShowingDelay seconds after the last reset; moving the clock back holds, forward releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ads/ads_manager_fixture.h"

namespace ads_testing {
namespace {

class Pacing : public AdsManagerFixture {
 protected:
  void SetUp() override {
    AdsManagerFixture::SetUp();
    StartAds();
  }
  // Whether an interstitial request now reaches the provider.
  bool Passes() {
    const int before = provider->Count("ShowInterstitial");
    manager->ShowInterstitial([](bool) {});
    return provider->Count("ShowInterstitial") > before;
  }
};

TEST_F(Pacing, RefusedUntilStrictlyMoreThanTheDelayAfterTheStart) {
  struct Row {
    double secondsAfterStart;
    bool passes;
  };
  const std::vector<Row> rows = {{0, false},  {10, false},    {14.999, false},
                                 {15, false}, {15.001, true}, {40, true}};
  double at = 0;
  for (const Row& row : rows) {
    MoveClock(row.secondsAfterStart - at);
    at = row.secondsAfterStart;
    EXPECT_EQ(Passes(), row.passes) << row.secondsAfterStart << " s after the start";
  }
}

TEST_F(Pacing, EachResetHoldsTheNextInterstitialForTheDelayAgain) {
  MoveClock(20);
  EXPECT_TRUE(Passes());
  manager->ResetInterstitialDelayTime();  // as the provider does when an interstitial closes
  MoveClock(10);
  EXPECT_FALSE(Passes()) << "10 s after a close";
  MoveClock(5.5);
  EXPECT_TRUE(Passes());

  manager->InterstitialShowingDelay = 30;
  manager->ResetInterstitialDelayTime();
  MoveClock(20);
  EXPECT_FALSE(Passes());
  MoveClock(10.5);
  EXPECT_TRUE(Passes());
}

TEST_F(Pacing, MovingTheClockBackHoldsAndForwardReleases) {
  MoveClock(-3600);  // one hour back, e.g. the end of daylight saving
  EXPECT_FALSE(Passes());
  MoveClock(3600 + 14);
  EXPECT_FALSE(Passes());
  MoveClock(2);
  EXPECT_TRUE(Passes());

  manager->ResetInterstitialDelayTime();
  MoveClock(3600);  // one hour forward
  EXPECT_TRUE(Passes());
}

TEST_F(Pacing, TheClockIsTheLocalWallClockAndItsLineShowsPlainNumbers) {
  // A change of time zone moves the local clock, and with it the pacing.
  clock->setOffset(std::chrono::seconds(kLocalOffsetSeconds + 60));
  log().clear();
  EXPECT_TRUE(Passes());
  EXPECT_TRUE(log().contains("[AdsManager]: Interstitial Time: 1714572015; Time: 1714572060"));

  manager->ResetInterstitialDelayTime();
  MoveClock(15.25);
  log().clear();
  EXPECT_TRUE(Passes());
  EXPECT_TRUE(log().contains("[AdsManager]: Interstitial Time: 1714572075; Time: 1714572075.25"));
}

TEST_F(Pacing, RewardedVideosAreNotPaced) {
  std::vector<bool> outcomes;
  manager->ShowRewardBasedVideo(Into(outcomes));
  EXPECT_TRUE(provider->Called("ShowRewardedVideo"));
}

}  // namespace
}  // namespace ads_testing
