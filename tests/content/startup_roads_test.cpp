// Every road of the start-up ends on the home screen, with the ads started or not as consent and the
// remote switches decide, the time scale back at 1 and no exception on the way: consent not needed,
// asked and given, refused twice, a consent SDK error, a consent SDK that never answers, the ads
// switched off remotely, and splash ads that never load.
#include <gtest/gtest.h>

#include <string>

#include "ads/manager/ads_manager.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "tests/content/startup_fixture.h"

namespace {

using gunsim::AdsManager;
using gunsim::ScStatic;
using Outcome = sdk::FormOutcome::Kind;

enum class Road { NotRequired, Granted, RefusedTwice, SdkError, SdkSilent, AdsOffRemotely, NoSplashAd };

struct RoadCase {
  const char* name;
  Road road;
  bool adsStarted;     // the ads manager started the provider by the time the home screen shows
  bool splashAdShown;  // a splash interstitial was shown
  bool smallBanner;    // the small banner was asked for
};

class StartUpRoads : public startup_testing::StartUpFixture, public testing::WithParamInterface<RoadCase> {
 protected:
  void Script(Road road) {
    switch (road) {
      case Road::NotRequired:
        break;
      case Road::Granted:
        consent().setRegionRequiresConsent(true);
        consent().scriptForm({Outcome::Grant, {}, 1});
        break;
      case Road::RefusedTwice:
        consent().setRegionRequiresConsent(true);
        consent().scriptForm({Outcome::Decline, {}, 1});
        consent().scriptForm({Outcome::Decline, {}, 1});
        break;
      case Road::SdkError:
        consent().setRegionRequiresConsent(true);
        consent().scriptUpdate({sdk::UpdateOutcome::Kind::Error, "Consent service unavailable.", 0.3});
        consent().scriptForm({Outcome::Grant, {}, 1});
        break;
      case Road::SdkSilent:
        consent().scriptUpdate({sdk::UpdateOutcome::Kind::Never, {}, 0});
        break;
      case Road::AdsOffRemotely: {
        const sdk::CommandResult off = app().service<sdk::Sdks>().standIns().command(
            "analytics server UseInter=false UseReward=false UseOpenAds=false UseSmallBanner=false "
            "UseMrecBanner=false UseNative=false");
        ASSERT_TRUE(off.ok) << off.message;
        break;
      }
      case Road::NoSplashAd:
        provider->interSplashLoaded = false;
        provider->openSplashLoaded = false;
        break;
    }
  }
};

TEST_P(StartUpRoads, EndsOnTheHomeScreenWithTheRightAdsState) {
  const RoadCase& c = GetParam();
  Script(c.road);
  if (c.road != Road::NoSplashAd) provider->interSplashLoaded = true;
  // The splash slots finish as soon as the ads have started; on the no-splash road they never do.
  const bool slotsFinish = c.road != Road::NoSplashAd;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (slotsFinish && provider->Called("Init") && Ads()) Ads()->stepLoadSplash = 2;
        return ActiveScene() == ScStatic::MODE_SHOOTING;
      },
      60))
      << "still in " << ActiveScene();
  Advance(1);
  engine::SceneObject* home = engine::find("HomeCanvas");
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->activeInHierarchy());
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(provider->Count("Init"), c.adsStarted ? 1 : 0);
  EXPECT_EQ(provider->Called("ShowInterSplash"), c.splashAdShown);
  EXPECT_EQ(provider->Called("ShowBanner"), c.smallBanner);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
  EXPECT_TRUE(gunsim::GameFlowHandle::gameLoaded);
}

INSTANTIATE_TEST_SUITE_P(
    AllRoads, StartUpRoads,
    testing::Values(RoadCase{"NotRequired", Road::NotRequired, true, true, true},
                    RoadCase{"RequiredAndGranted", Road::Granted, true, true, true},
                    RoadCase{"RequiredAndRefusedTwice", Road::RefusedTwice, false, false, false},
                    // The retry after loading finds consent given and starts the ads late; the home
                    // screen then asks for the small banner.
                    RoadCase{"ConsentSdkError", Road::SdkError, true, false, true},
                    RoadCase{"ConsentSdkSilent", Road::SdkSilent, false, false, false},
                    RoadCase{"AdsSwitchedOffRemotely", Road::AdsOffRemotely, true, false, false},
                    RoadCase{"NoSplashAdWithinTheWait", Road::NoSplashAd, true, false, true}),
    [](const testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

}  // namespace
