// The ads manager's life: the first instance wins and is kept across scene loads; destroying it or
// quitting releases the modules once and drops every later record; class-wide state starts clean.
#include <gtest/gtest.h>

#include <vector>

#include "sdk/sdks.h"
#include "tests/ads/ads_manager_fixture.h"

namespace ads_testing {
namespace {

using gunsim::AdsManager;

// Drives the manager through a duplicate, a scene load, destruction, quitting and a restart, and
// reads the results from the static instance, the provider's recorded calls and the notice's
// handler count. Outcomes travel through the manager's queue, so a test steps frames before it
// looks at them. The tests that destroy the manager then call its static entry points, which
// outlive the instance.
class Lifecycle : public AdsManagerFixture {};

TEST_F(Lifecycle, TheFirstFacadeWinsAndSurvivesSceneLoads) {
  app().scenes().registerScene("Next", [](engine::Application&) {});
  // Held as a Ref because the duplicate is destroyed during the test and alive() must still be
  // askable afterwards.
  engine::Ref<engine::SceneObject> duplicate(
      &engine::createObject("Copy")->addComponent<AdsManager>()->object());
  EXPECT_EQ(AdsManager::Instance(), manager);
  engine::loadScene("Next");
  Step(2);
  EXPECT_FALSE(duplicate.alive());
  EXPECT_EQ(AdsManager::Instance(), manager);
  EXPECT_TRUE(manager->object().keptAcrossLoads());
  EXPECT_FALSE(provider->Called("_OnDestroy")) << "a duplicate's end changes nothing";
}

TEST_F(Lifecycle, DestroyingTheFacadeReleasesTheModulesAndDropsLaterRecords) {
  StartAds();
  std::vector<bool> outcomes;
  // No clock time has passed since the start, so pacing refuses; the answer is still queued when
  // the manager is destroyed.
  manager->ShowInterstitial(Into(outcomes));  // refused: paced
  engine::destroy(&manager->object());
  Step();
  EXPECT_EQ(AdsManager::Instance(), nullptr);
  EXPECT_EQ(provider->Count("_OnDestroy"), 1);
  EXPECT_TRUE(outcomes.empty()) << "the queue went with its facade";

  // With no instance left, a record and both kinds of report must be dropped rather than kept for
  // a later manager.
  AdsManager::CallEventInMainThread([&] { outcomes.push_back(true); });
  AdsManager::ExecuteInterstitialCallback(true);
  AdsManager::ExecuteRewardVideoCallback(true);
  Step();
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(Lifecycle, AReportForTheRequestsOfADestroyedFacadeNeverReachesTheirCallbacks) {
  StartAds();
  // 16 s is past the 15 s delay, so the provider takes the interstitial and its callback stays
  // stored with no answer queued.
  MoveClock(16);
  std::vector<bool> inter, reward;
  manager->ShowInterstitial(Into(inter));
  manager->ShowRewardBasedVideo(Into(reward));
  ASSERT_TRUE(provider->Called("ShowInterstitial") && provider->Called("ShowRewardedVideo"));
  engine::destroy(&manager->object());
  Step();
  AdsManager* next = engine::createObject("AdsManager")->addComponent<AdsManager>();
  ASSERT_EQ(AdsManager::Instance(), next);

  // These calls are static and now meet the new manager, which has stored no callback, so nothing
  // may even be queued.
  AdsManager::ExecuteInterstitialCallback(true);  // late reports of the released provider
  AdsManager::ExecuteRewardVideoCallback(true);
  Step();
  EXPECT_TRUE(inter.empty());
  EXPECT_TRUE(reward.empty());
  EXPECT_EQ(next->MainThreadEventsCount(), 0);

  std::vector<bool> fresh;
  // Switching ads off forces a refusal, which gives an answer without starting the new manager's
  // modules.
  next->isForcedAdEnabled = false;
  next->ShowInterstitial(Into(fresh));  // the new facade's own requests are answered as usual
  Step();
  EXPECT_EQ(fresh, std::vector<bool>{false});
}

TEST_F(Lifecycle, QuittingReleasesTheModulesOnce) {
  StartAds();
  auto kept = provider;
  shutdownApp();
  EXPECT_EQ(kept->Count("_OnDestroy"), 1);
  EXPECT_EQ(AdsManager::Instance(), nullptr);
}

TEST_F(Lifecycle, TheAppStateNoticeIsSubscribedAtTheFirstFrameAndLeftAtDestruction) {
  std::shared_ptr<sdk::StandIns> sdks = app().service<sdk::Sdks>().sharedStandIns();
  auto& notice = sdks->ads().appStateChanged();
  StartAds();
  EXPECT_EQ(notice.handlerCount(), 0u);
  Step();
  EXPECT_EQ(notice.handlerCount(), 1u);
  sdks->simulatedAds().simulateBackground();  // raised on the SDK's thread
  Step();
  EXPECT_EQ(provider->appStates, std::vector<sdk::AppState>{sdk::AppState::Background});

  engine::destroy(&manager->object());
  Step();
  EXPECT_EQ(notice.handlerCount(), 0u);
  // Raised with no handler left: the single recorded state is still the earlier Background.
  sdks->simulatedAds().simulateForeground();
  Step(2);
  EXPECT_EQ(provider->appStates.size(), 1u);
}

TEST_F(Lifecycle, QuittingLeavesTheAppStateNoticeToo) {
  std::shared_ptr<sdk::StandIns> sdks = app().service<sdk::Sdks>().sharedStandIns();
  // The ads are not started here, so the subscription depends on the first frame alone.
  Step();
  ASSERT_EQ(sdks->ads().appStateChanged().handlerCount(), 1u);
  shutdownApp();
  EXPECT_EQ(sdks->ads().appStateChanged().handlerCount(), 0u);
}

TEST_F(Lifecycle, ClassWideStateStartsCleanAfterARestart) {
  StartAds();
  gunsim::GameFlowHandle::gameLoaded = true;
  // Leaves a target in the static chain, which would block banners in the next run if the restart
  // kept it.
  AdsManager::ExtraBannerReadyConditions.Add([] { return false; });
  restartApp();
  EXPECT_FALSE(gunsim::GameFlowHandle::gameLoaded);
  EXPECT_FALSE(AdsManager::IsModuleActive(gunsim::AdvertisingModules::AdMob));
  EXPECT_FALSE(AdsManager::ExtraBannerReadyConditions);
  EXPECT_EQ(AdsManager::Instance(), nullptr);
}

}  // namespace
}  // namespace ads_testing
