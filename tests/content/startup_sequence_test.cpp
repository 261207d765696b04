// The start-up from "InitScene": the loading texts and the bar's progress in order, the splash wait
// ended by the splash count or by its time, the one splash ad, the background load of "SplashScene"
// and what follows once it is active.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/native/game_native_handle.h"
#include "content/scenes/init_scene.h"
#include "content/templates/shell_templates.h"
#include "engine/core/scene_manager.h"
#include "services/analytics/firebase_handle.h"
#include "tests/content/startup_fixture.h"

namespace {

using gunsim::GameFlowHandle;
using gunsim::ScStatic;

class StartUp : public startup_testing::StartUpFixture {};

// How far the bar moves in one frame at most during the start-up's steps.
constexpr float kOneFrameOfBar = 0.01f;

const std::vector<std::string> kStepsWithAds = {
    "Data manager initialize...",
    "Loading-Checking ATT...",
    "Firebase Manager initialize......",
    "Firebase manager getting remote config...",
    "Checking UMP...",
    "Ads Manager initialize...",
    "Everything OK!...",
    "Loading game assets...",
    "Loading game favorite...",
};

TEST_F(StartUp, TheLoadingStepsComeInOrderAndTheBarReachesEachTarget) {
  EXPECT_FALSE(GameFlowHandle::gameLoaded);
  ASSERT_TRUE(RunUntilMessage("Ads Manager initialize...", 10));
  EXPECT_TRUE(Flow()->isAcceptUMP);
  EXPECT_TRUE(Flow()->completeInit);
  EXPECT_TRUE(Flow()->isLoadingSplash);
  EXPECT_EQ(provider->Count("Init"), 1);
  // The remote config step waits exactly its bar time, so the bar stands at 0.2 when consent begins
  // (tweens advance after the routines in a frame: a frame's step short of it).
  EXPECT_NEAR(StepOf("Checking UMP...")->progress, 0.2f, kOneFrameOfBar);
  EXPECT_EQ(StepOf("Checking UMP...")->time - StepOf("Firebase manager getting remote config...")->time, 1.5);
  EXPECT_GE(StepOf("Firebase manager getting remote config...")->progress, 0.15f - 1e-4);
  EXPECT_LT(StepOf("Firebase manager getting remote config...")->progress, 0.2f);
  EXPECT_TRUE(log().contains("Firebase Manager initialize..."));
  EXPECT_TRUE(log().contains("Firebase Manager getting remote config..."));

  // The ads step moves the bar to 0.7 over 15 s, not 1.5 s: half-way after 7.5 s.
  const float from = StepOf("Ads Manager initialize...")->progress;
  Advance(7.5);
  EXPECT_NEAR(Progress(), from + (0.7f - from) / 2, 0.01);

  Ads()->stepLoadSplash = 2;
  ASSERT_TRUE(RunUntil([] { return GameFlowHandle::gameLoaded; }, 5));
  EXPECT_EQ(ActiveScene(), ScStatic::SPLASH_SCENE);
  EXPECT_EQ(Messages(), kStepsWithAds);
  EXPECT_NEAR(StepOf("Loading game assets...")->progress, 0.9f, kOneFrameOfBar);
  EXPECT_NEAR(StepOf("Loading game favorite...")->progress, 0.95f, kOneFrameOfBar);
  Advance(1);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(StartUp, BothSplashSlotsEndedFinishTheWaitAtTheNextFrame) {
  ASSERT_TRUE(RunUntilMessage("Ads Manager initialize...", 10));
  Advance(1);
  Ads()->stepLoadSplash = 1;
  Step(3);
  EXPECT_EQ(StepOf("Everything OK!..."), nullptr) << "one slot is not enough";
  Ads()->stepLoadSplash = 2;
  Step();
  ASSERT_NE(StepOf("Everything OK!..."), nullptr);
  EXPECT_FALSE(Flow()->isLoadingSplash);
  EXPECT_LT(StepOf("Everything OK!...")->time - StepOf("Ads Manager initialize...")->time, 1.2);
}

TEST_F(StartUp, WithoutSplashAdsTheWaitLastsFifteenSecondsOfScaledTime) {
  ASSERT_TRUE(RunUntilMessage("Ads Manager initialize...", 10));
  const double began = StepOf("Ads Manager initialize...")->time;
  engine::Time::setTimeScale(0);
  Advance(20);
  EXPECT_EQ(StepOf("Everything OK!..."), nullptr) << "the wait's clock stands still at time scale 0";
  engine::Time::setTimeScale(1);
  ASSERT_TRUE(RunUntilMessage("Everything OK!...", 16));
  EXPECT_NEAR(StepOf("Everything OK!...")->time - began, 15, 0.05);
  ASSERT_TRUE(RunUntilScene(ScStatic::SPLASH_SCENE, 5));
  EXPECT_FALSE(provider->Called("ShowInterSplash"));
  EXPECT_FALSE(provider->Called("ShowOpenAdSplash"));
}

// Which splash ad the finishing routine shows: the interstitial first, else the app-open ad.
struct SplashCase {
  const char* name;
  bool interLoaded;
  bool openReady;
  const char* shown;  // the provider call, or "" for none
};

class SplashAd : public StartUp, public testing::WithParamInterface<SplashCase> {};

TEST_P(SplashAd, AtMostOneSplashAdShowsAndTheInterstitialComesFirst) {
  const SplashCase& c = GetParam();
  gunsim::AdMobData data = Ads()->AdsSetting()->AdMobSettings();
  data.useOpenAdSplash = true;  // the game's settings use the splash interstitial only
  auto settings = std::make_shared<gunsim::AdsSetting>(*Ads()->AdsSetting());
  settings->SetAdMobSettings(data);
  Ads()->SetAdsSetting(settings);
  ASSERT_TRUE(RunUntilMessage("Ads Manager initialize...", 10));
  provider->interSplashLoaded = c.interLoaded;
  provider->openSplashLoaded = c.openReady;
  Ads()->stepLoadSplash = 2;
  ASSERT_TRUE(RunUntilMessage("Loading game assets...", 3));
  const int shows = provider->Count("ShowInterSplash") + provider->Count("ShowOpenAdSplash");
  EXPECT_EQ(shows, std::string(c.shown).empty() ? 0 : 1);
  if (*c.shown) {
    EXPECT_TRUE(provider->Called(c.shown));
  }
  EXPECT_NEAR(StepOf("Loading game assets...")->time - StepOf("Everything OK!...")->time, 1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Ready, SplashAd,
                         testing::Values(SplashCase{"Both", true, true, "ShowInterSplash"},
                                         SplashCase{"InterOnly", true, false, "ShowInterSplash"},
                                         SplashCase{"OpenOnly", false, true, "ShowOpenAdSplash"},
                                         SplashCase{"None", false, false, ""}),
                         [](const testing::TestParamInfo<SplashCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(StartUp, TheSplashSceneLoadsHeldAtNinetyPercentThenBecomesActive) {
  ASSERT_TRUE(RunUntilMessage("Ads Manager initialize...", 10));
  Ads()->stepLoadSplash = 2;
  ASSERT_TRUE(RunUntilMessage("Loading game favorite...", 3));
  const int loads = app().scenes().loadCount();
  Advance(0.2);
  EXPECT_EQ(ActiveScene(), ScStatic::CurrentScene) << "held back until the routine allows it";
  EXPECT_FALSE(GameFlowHandle::gameLoaded);
  ASSERT_TRUE(RunUntilScene(ScStatic::SPLASH_SCENE, 1));
  EXPECT_EQ(app().scenes().loadCount(), loads + 1);
  // The routine looks for the load's end every 0.25 s.
  ASSERT_TRUE(RunUntil([] { return GameFlowHandle::gameLoaded; }, 0.3));
  EXPECT_TRUE(log().contains("AdsLoading HideLoading"));
  EXPECT_TRUE(provider->Called("ShowBanner")) << "the small banner's switch is on";
  // The native slots start at the dispatcher's next drain once the ad network is up.
  auto* slots = gunsim::GameNativeHandle::instance.get();
  ASSERT_NE(slots, nullptr) << "the first scene holds the native slots";
  provider->SetInitialized();
  ASSERT_TRUE(RunUntil([slots] { return slots->IsInitiated(); }, 0.1));
  // The kept managers outlived the first scene.
  EXPECT_NE(Flow(), nullptr);
  EXPECT_NE(gunsim::UMP::Instance(), nullptr);
  EXPECT_TRUE(gunsim::AdsLoading::instance);
}

TEST_F(StartUp, TheSmallBannerStaysAwayWhenItsSwitchIsOff) {
  ASSERT_TRUE(RunUntilMessage("Ads Manager initialize...", 10));
  gunsim::FirebaseHandle::Instance()->remoteData.UseSmallBanner = false;
  Ads()->stepLoadSplash = 2;
  ASSERT_TRUE(RunUntilScene(ScStatic::SPLASH_SCENE, 5));
  EXPECT_FALSE(provider->Called("ShowBanner"));
}

// The native slots start once the game has loaded and the ad network is up, not before: their requests
// would be refused then, and the slots ask again only on a click, a reload or a close.
TEST_F(StartUp, TheNativeSlotsStartOnceTheGameHasLoadedAndTheAdNetworkIsUp) {
  gunsim::GameNativeHandle* natives = gunsim::GameNativeHandle::instance.get();
  ASSERT_NE(natives, nullptr);
  ASSERT_TRUE(RunUntilMessage("Ads Manager initialize...", 10));
  Ads()->stepLoadSplash = 2;
  ASSERT_TRUE(RunUntil([] { return GameFlowHandle::gameLoaded; }, 5));
  Advance(2);
  EXPECT_FALSE(natives->IsInitiated()) << "the ad network has not answered yet";
  provider->SetInitialized();
  Step(2);
  EXPECT_TRUE(natives->IsInitiated());
}

TEST_F(StartUp, AnAdNetworkUpEarlyStartsTheNativeSlotsOnlyOnceTheGameHasLoaded) {
  provider->initializeOnInit = true;
  ASSERT_TRUE(RunUntilMessage("Ads Manager initialize...", 10));
  Ads()->stepLoadSplash = 2;
  ASSERT_TRUE(RunUntilMessage("Loading game favorite...", 3));
  EXPECT_FALSE(gunsim::GameNativeHandle::instance->IsInitiated());
  ASSERT_TRUE(RunUntil([] { return GameFlowHandle::gameLoaded; }, 5));
  Step(2);
  EXPECT_TRUE(gunsim::GameNativeHandle::instance->IsInitiated());
}

// A build without "SplashScene": the log line, and the start-up stays on the first scene with the
// overlay shown.
class StartUpWithoutSplashScene : public testing_support::AppFixture {};

TEST_F(StartUpWithoutSplashScene, TheMissingSceneIsLoggedAndTheGameStaysOnTheFirstScene) {
  gunsim::RegisterShellTemplates(app());
  gunsim::RegisterInitScene(app());
  ASSERT_TRUE(app().scenes().loadSceneNow(ScStatic::CurrentScene));
  Advance(30);
  EXPECT_TRUE(log().contains(engine::LogLevel::Error, engine::SceneManager::kUnknownSceneMessage));
  EXPECT_EQ(app().scenes().activeSceneName(), ScStatic::CurrentScene);
  EXPECT_FALSE(GameFlowHandle::gameLoaded);
  EXPECT_TRUE(gunsim::AdsLoading::instance->content->activeSelf());
}

}  // namespace
