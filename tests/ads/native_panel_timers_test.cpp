// A native panel on screen: the close button's countdown, the reload timer and the auto-close timer,
// each on its own counter and on game time; a click; and the panel's loads through the provider (the
// unit-id walk, debug mode, one load at a time, the ad before released).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ads/provider_fixture.h"
#include "tests/ads/test_native_ad.h"
#include "tests/ads/test_native_panel.h"

namespace native_testing {
namespace {

using gunsim::AdmobNativeType;
using provider_testing::ProviderFixture;

class NativePanelTimers : public ProviderFixture {
 protected:
  void SetUp() override {
    ProviderFixture::SetUp();
    parts = BuildTestPanel(AdmobNativeType::Collab);
    panel = parts.panel;
  }
  // An ad laid in and the panel on screen.
  void ShowPanel() {
    // Laying the ad in directly, without the provider, keeps load delays out of the timer tests.
    // Options such as useCloseBtn are set before this call, and the step gives the panel its first
    // frame on screen.
    panel->SetNativeAds(std::make_shared<TestNativeAd>());
    panel->OnLoaded();
    Step(1);
  }
  std::string CloseText() const { return panel->closeTxt->text(); }
  bool CloseUnlocked() const { return panel->closeBtn->interactable(); }

  TestPanelParts parts;
  gunsim::AdmobNativePanel* panel = nullptr;
};

// The text names the second still running, so the last number is 1 and not 0: four seconds in, it
// reads 1. When the fifth second ends, the text empties and the button unlocks together.
TEST_F(NativePanelTimers, TheCloseButtonCountsDownFiveSecondsThenUnlocks) {
  panel->useCloseBtn = true;
  panel->useDelayClose = true;
  ShowPanel();
  EXPECT_EQ(CloseText(), "Skip ads in 5");
  EXPECT_FALSE(CloseUnlocked());
  Advance(1);
  EXPECT_EQ(CloseText(), "Skip ads in 4");
  Advance(3);
  EXPECT_EQ(CloseText(), "Skip ads in 1");
  Advance(1);
  EXPECT_EQ(CloseText(), "");
  EXPECT_TRUE(CloseUnlocked());
}

// With both options on, the countdown decides: the button unlocks after five seconds without a
// click on the ad. The next test leaves the countdown out.
TEST_F(NativePanelTimers, TheCountdownUnlocksTheCloseButtonAlsoWithTheFakeClickArea) {
  panel->useCloseBtn = true;
  panel->useDelayClose = true;
  panel->useFakeCollider = true;
  ShowPanel();
  Advance(5.05);
  EXPECT_TRUE(CloseUnlocked());
}

TEST_F(NativePanelTimers, WithoutACountdownTheFakeClickAreaLocksTheCloseButtonUntilAClick) {
  panel->useCloseBtn = true;
  panel->useFakeCollider = true;
  ShowPanel();
  // Ten seconds is twice the countdown's length, so time alone does not unlock the button here.
  // The click does, and it also clears canShow.
  Advance(10);
  EXPECT_FALSE(CloseUnlocked());
  panel->OnClick();
  EXPECT_TRUE(CloseUnlocked());
  EXPECT_FALSE(panel->canShow);
}

TEST_F(NativePanelTimers, APanelWithoutACloseButtonAsksForAFreshAdEveryFifteenSeconds) {
  int reloads = 0;
  panel->_OnRequireReload.Add([&reloads] { ++reloads; });
  ShowPanel();
  Advance(14.9);
  EXPECT_EQ(reloads, 0);
  Advance(0.2);
  EXPECT_EQ(reloads, 1);
  // The timer starts over after asking, even though nobody answers the request with a new ad: the
  // second one comes at about 30 seconds.
  Advance(15);
  EXPECT_EQ(reloads, 2);
}

TEST_F(NativePanelTimers, APanelKeptOutOfSightWaitsWithItsReload) {
  int reloads = 0;
  panel->_OnRequireReload.Add([&reloads] { ++reloads; });
  ShowPanel();
  Advance(10);
  panel->inSight = false;
  // Out of sight the count is held, not reset. The 10 seconds already counted plus 4.9 stay below
  // 15, and another 0.2 passes it. A timer that kept running would have asked four times by the
  // end of this minute.
  Advance(60);
  EXPECT_EQ(reloads, 0);
  panel->inSight = true;
  Advance(4.9);
  EXPECT_EQ(reloads, 0);
  Advance(0.2);
  EXPECT_EQ(reloads, 1);
}

TEST_F(NativePanelTimers, AutoCloseAndReloadCountApart) {
  struct Case {
    bool useCloseBtn;
    double closesAfter;
  };
  // The checks at about 8.4 and 8.8 seconds bracket the close. Without a close button the reload
  // timer runs as well; if both timers added to one counter, the close would come in about half
  // the time. The reload due at 15 seconds is not reached.
  for (const Case c : {Case{true, 8.6}, Case{false, 8.6}}) {
    SCOPED_TRACE(c.useCloseBtn);
    panel->useCloseBtn = c.useCloseBtn;
    panel->useAutoClose = true;
    int closes = 0, reloads = 0;
    panel->_OnNativeClose.Add([&closes] { ++closes; });
    panel->_OnRequireReload.Add([&reloads] { ++reloads; });
    ShowPanel();
    Advance(c.closesAfter - 0.2);
    EXPECT_EQ(closes, 0);
    Advance(0.4);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_EQ(reloads, 0);
    // The handlers hold references to this round's closes and reloads. Left in place, they would
    // be called in the next round after those variables are gone.
    panel->_OnNativeClose = {};
    panel->_OnRequireReload = {};
  }
}

TEST_F(NativePanelTimers, TheTimersStandStillWhileTheGameIsStopped) {
  int reloads = 0;
  panel->_OnRequireReload.Add([&reloads] { ++reloads; });
  ShowPanel();
  engine::Time::setTimeScale(0);
  // Thirty seconds would be enough for two reloads if the timer ignored the time scale. With the
  // scale back at 1, a full 15 seconds are still needed.
  Advance(30);
  EXPECT_EQ(reloads, 0);
  engine::Time::setTimeScale(1);
  Advance(15.1);
  EXPECT_EQ(reloads, 1);
}

// --- loads through the provider ------------------------------------------------------------------------

class NativePanelLoads : public NativePanelTimers {
 protected:
  // The group has the same type as the fixture's panel, and everything is put into data before
  // StartAds.
  void StartWithGroups(std::vector<std::string> ids, bool debug = false, bool forceUse = true) {
    gunsim::AbmobNativeGroup group;
    group.type = AdmobNativeType::Collab;
    group.forceUse = forceUse;
    group.adsKeyID.key_android = std::move(ids);
    // This loop reads the group's list because ids has already been moved from.
    for (const std::string& id : group.adsKeyID.key_android) Sim().registerUnit(id);
    data.native_keyID = {group};
    data.useInterSplash = false;
    data.useMrectOpen = false;
    StartAds([debug](gunsim::AdsSetting& settings) { settings.isDebug = debug; });
  }
  size_t LiveNatives() { return Sim().liveCount(sdk::AdFormat::Native); }
};

TEST_F(NativePanelLoads, FailedLoadsWalkTheListAndTheAdThatFillsIsLaidIn) {
  StartWithGroups({"ca-app-pub-1000/41", "ca-app-pub-1000/42", "ca-app-pub-1000/43"});
  Sim().scriptLoad("ca-app-pub-1000/41", sdk::LoadOutcome::noFill());
  Sim().scriptLoad("ca-app-pub-1000/42", sdk::LoadOutcome::networkError());
  // One request is enough for the whole walk: after a failure the next id is loaded without
  // another call. isLoading is set at once and falls when the third id fills.
  manager->RequestNativeAds(panel);
  EXPECT_TRUE(panel->isLoading);
  Step(4);
  EXPECT_EQ(UnitsOf("NativeAdLoader.load"),
            (std::vector<std::string>{"ca-app-pub-1000/41", "ca-app-pub-1000/42", "ca-app-pub-1000/43"}));
  ASSERT_TRUE(panel->NativeAd());
  EXPECT_EQ(panel->NativeAd()->unitId(), "ca-app-pub-1000/43");
  EXPECT_TRUE(panel->canShow);
  EXPECT_FALSE(panel->isLoading);
}

TEST_F(NativePanelLoads, DebugModeLoadsTheTestIdOnce) {
  StartWithGroups({"ca-app-pub-1000/41"}, true);
  Sim().scriptLoad(gunsim::AdMobData::native_id_android, sdk::LoadOutcome::noFill());
  manager->RequestNativeAds(panel);
  Step(3);
  // The test id replaces the configured one. Its failed load is neither repeated nor followed by
  // the configured id, and isLoading is cleared again.
  EXPECT_EQ(UnitsOf("NativeAdLoader.load"), std::vector<std::string>{gunsim::AdMobData::native_id_android});
  EXPECT_FALSE(panel->isLoading);
}

TEST_F(NativePanelLoads, OneLoadAtATimeAndEachNewAdReleasesTheOneBefore) {
  StartWithGroups({"ca-app-pub-1000/41"});
  Sim().scriptLoad("ca-app-pub-1000/41", sdk::LoadOutcome::fill(1));
  manager->RequestNativeAds(panel);
  // The first load needs a second to fill, so this request finds the panel still loading and is
  // dropped: one load is logged.
  manager->RequestNativeAds(panel);
  Advance(1.1);
  EXPECT_EQ(UnitsOf("NativeAdLoader.load").size(), 1u);
  // Three frames let each load finish before the next request, so these five are accepted and make
  // six loads in all. Without the release on replacement, six native ads would be alive at the
  // end.
  for (int i = 0; i < 5; ++i) {
    manager->RequestNativeAds(panel);
    Step(3);
  }
  EXPECT_EQ(UnitsOf("NativeAdLoader.load").size(), 6u);
  EXPECT_EQ(LiveNatives(), 1u);
}

TEST_F(NativePanelLoads, AGroupSwitchedOffRequestsNothing) {
  // The id is registered and could fill, so the empty load list comes from forceUse being false.
  StartWithGroups({"ca-app-pub-1000/41"}, false, false);
  manager->RequestNativeAds(panel);
  Step(3);
  EXPECT_TRUE(UnitsOf("NativeAdLoader.load").empty());
  EXPECT_FALSE(panel->canShow);
}

}  // namespace
}  // namespace native_testing
