// The interstitial pacing triggers: the click counter asks from the fifth counted click on until one
// is shown, and the idle timer asks after 30 s of scaled time without a pointer release, restarting on
// a shown ad and halving on a refusal. Both are kept across scene loads, one instance each.
#include <gtest/gtest.h>

#include "ads/pacing/show_ads_in_game_play.h"
#include "ads/pacing/show_ads_when_click_button.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tests/ads/ads_manager_fixture.h"

namespace {

using gunsim::AdsManager;
using gunsim::ShowAdsInGamePlay;
using gunsim::ShowAdsWhenClickButton;

class PacingTriggers : public ads_testing::AdsManagerFixture {
 protected:
  void SetUp() override {
    AdsManagerFixture::SetUp();
    StartAds();
    provider->interstitialLoaded = true;
    MoveClock(16);  // past the manager's own 15 s from the start of the ads
  }
  int Asked() const { return provider->Count("ShowInterstitial"); }
  // The provider's answer to the request it holds, delivered at the manager's next drain.
  void Answer(bool shown) {
    AdsManager::ExecuteInterstitialCallback(shown);
    Step();
  }
  void ReleasePointer() {
    engine::Input::current().pressFinger(0, {540, 960});
    Step();
    engine::Input::current().releaseFinger(0);
    Step();
  }
};

TEST_F(PacingTriggers, TheFifthCountedClickAsksRefusalsKeepCountingAndAShownAdStartsAgain) {
  auto* counter = engine::createObject("Clicks")->addComponent<ShowAdsWhenClickButton>();
  for (int i = 0; i < 4; ++i) counter->UpdateNumClick();
  EXPECT_EQ(Asked(), 0);
  counter->UpdateNumClick();
  EXPECT_EQ(Asked(), 1);
  EXPECT_TRUE(log().contains("5"));
  Answer(false);
  EXPECT_EQ(counter->NumClickCount(), 5);
  counter->UpdateNumClick();
  EXPECT_EQ(Asked(), 2) << "every further counted click asks again";
  Answer(true);
  EXPECT_EQ(counter->NumClickCount(), 0);
  for (int i = 0; i < 4; ++i) counter->UpdateNumClick();
  EXPECT_EQ(Asked(), 2);
}

TEST_F(PacingTriggers, AClickCountedWithinTheManagersFifteenSecondsIsRefusedAndTheNextAsksAgain) {
  auto* counter = engine::createObject("Clicks")->addComponent<ShowAdsWhenClickButton>();
  manager->ResetInterstitialDelayTime();  // an interstitial has just closed
  for (int i = 0; i < 5; ++i) counter->UpdateNumClick();
  Step();
  EXPECT_EQ(Asked(), 0) << "the manager refused it";
  EXPECT_EQ(counter->NumClickCount(), 5);
  MoveClock(16);
  counter->UpdateNumClick();
  EXPECT_EQ(Asked(), 1);
}

TEST_F(PacingTriggers, ThirtySecondsWithoutAReleaseAskOnceAndAReleaseRestartsTheWait) {
  engine::createObject("Idle")->addComponent<ShowAdsInGamePlay>();
  Advance(29);
  ReleasePointer();
  Advance(29.5);
  EXPECT_EQ(Asked(), 0) << "the release at 29 s restarted the 30 s";
  Advance(0.6);
  EXPECT_EQ(Asked(), 1);
  Answer(true);
  Advance(29);
  EXPECT_EQ(Asked(), 1);
}

TEST_F(PacingTriggers, ARefusalHalvesTheIdleTimeWaitedSinceTheRequest) {
  auto* idle = engine::createObject("Idle")->addComponent<ShowAdsInGamePlay>();
  Advance(30.05);
  ASSERT_EQ(Asked(), 1);
  Advance(5);  // a tea break that ends without an ad
  Answer(false);
  EXPECT_NEAR(idle->TimeCheckSeconds(), 2.5, 0.05);
}

TEST_F(PacingTriggers, TheIdleTimerStandsStillWhileTheTimeScaleIsZero) {
  auto* idle = engine::createObject("Idle")->addComponent<ShowAdsInGamePlay>();
  Advance(10);
  engine::Time::setTimeScale(0);
  Advance(40);
  EXPECT_EQ(Asked(), 0);
  EXPECT_NEAR(idle->TimeCheckSeconds(), 10, 0.05);
}

TEST_F(PacingTriggers, EachTriggerIsOneInstanceKeptAcrossSceneLoads) {
  auto* first = engine::createObject("Clicks")->addComponent<ShowAdsWhenClickButton>();
  engine::createObject("Clicks again")->addComponent<ShowAdsWhenClickButton>();
  app().scenes().registerScene("Next", [](engine::Application&) {});
  app().scenes().loadScene("Next");
  Step(2);
  EXPECT_EQ(ShowAdsWhenClickButton::instance.get(), first);
  EXPECT_EQ(engine::findObjectsOfType<ShowAdsWhenClickButton>().size(), 1u);
}

TEST_F(PacingTriggers, WithoutAnAdsManagerATriggerWarnsOnceAndAsksNothing) {
  engine::destroy(&manager->object());
  Step();
  auto* counter = engine::createObject("Clicks")->addComponent<ShowAdsWhenClickButton>();
  for (int i = 0; i < 7; ++i) counter->UpdateNumClick();
  EXPECT_EQ(log().count("ShowAdsWhenClickButton: no AdsManager; no interstitial is asked for"), 1);
}

}  // namespace
