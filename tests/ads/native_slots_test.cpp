// The native slots: the highest loaded slot shows; the native after an interstitial takes the small
// banner's place until it closes; the collaboration native comes after its delay, with the fake click
// area from the second one on until the player clicks one; and the home native's holder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/native/ad_native_game.h"
#include "ads/native/game_native_handle.h"
#include "tests/ads/provider_fixture.h"
#include "tests/ads/test_native_panel.h"

namespace native_testing {
namespace {

using gunsim::AdmobNativeType;
using gunsim::GameNativeHandle;
using gunsim::NativePriority;
using provider_testing::ProviderFixture;

// Each native type has an ad unit of its own, so Loads() can tell the slots' requests apart by
// unit id.
const std::string kNativeDefault = "ca-app-pub-1000/51";
const std::string kNativeCollab = "ca-app-pub-1000/52";
const std::string kNativeInter = "ca-app-pub-1000/53";
const std::string kNativeHome = "ca-app-pub-1000/54";

// SetUp registers the four units and wires three panels and their holders into one
// GameNativeHandle, but requests nothing. A test calls Start to bring up ads, natives and the
// small banner, and scripts a load outcome before that call if it needs one. From there it drives
// the handle or closes a panel, steps the engine so that loads and queued closes take effect, and
// reads the result from the holders' active flags and the recorded load calls.
class NativeSlots : public ProviderFixture {
 protected:
  void SetUp() override {
    ProviderFixture::SetUp();
    data.useInterSplash = false;
    data.useMrectOpen = false;
    // Emptied first, so the list holds just the four groups added below, whatever the base fixture
    // put there.
    data.native_keyID.clear();
    for (auto [type, unit] :
         {std::pair{AdmobNativeType::Default, kNativeDefault},
          std::pair{AdmobNativeType::Collab, kNativeCollab}, std::pair{AdmobNativeType::Inter, kNativeInter},
          std::pair{AdmobNativeType::Home, kNativeHome}}) {
      gunsim::AbmobNativeGroup group;
      group.type = type;
      group.adsKeyID.key_android = {unit};
      data.native_keyID.push_back(group);
      Sim().registerUnit(unit);
    }
    defaults = BuildTestPanel(AdmobNativeType::Default, "Default");
    collab = BuildTestPanel(AdmobNativeType::Collab, "Collab");
    inter = BuildTestPanel(AdmobNativeType::Inter, "Inter");
    // Only these two panels are closed through OnClose in the tests; the default one keeps the
    // close settings BuildTestPanel gave it.
    for (TestPanelParts* parts : {&collab, &inter}) {
      parts->panel->useCloseBtn = true;
      parts->panel->useDelayClose = true;
    }
    handle = engine::createObject("GameNativeHandle")->addComponent<GameNativeHandle>();
    handle->nativeDefault = defaults.panel;
    handle->nativeCollab = collab.panel;
    handle->nativeInter = inter.panel;
    // The order is fixed: Visible() turns index 0, 1 and 2 into "D", "C" and "I".
    handle->nativeParent = {defaults.holder, collab.holder, inter.holder};
    // All holders start hidden, so a letter in Visible() means that the handle switched that
    // holder on.
    for (const engine::Ref<engine::SceneObject>& holder : handle->nativeParent) holder->setActive(false);
  }
  // The order matters: ads are started and stepped before the handle asks for its natives, and the
  // three steps after that let the loads come back before a test looks at the slots.
  void Start() {
    StartAds();
    Step(2);
    handle->_InitNative();
    handle->ShowSmallBanner();
    Step(3);
    MoveClock(16);
  }
  // Which holders are visible: "D", "C", "I" in slot order.
  std::string Visible() const {
    std::string shown;
    const char* names = "DCI";
    // The same index is used for names and nativeParent, so names must gain a letter whenever a
    // holder is added. Only the holder's own flag is read, not its parents'.
    for (size_t i = 0; i < handle->nativeParent.size(); ++i)
      if (handle->nativeParent[i]->activeSelf()) shown += names[i];
    return shown;
  }
  size_t Loads(const std::string& unit) {
    size_t n = 0;
    for (const std::string& u : UnitsOf("NativeAdLoader.load")) n += u == unit;
    return n;
  }
  // The first banner with the small banner's unit decides. No such banner gives false, the same
  // answer as a hidden one, so a test expecting false should first have seen true.
  bool SmallBannerOnScreen() {
    for (const sdk::BannerInfo& banner : Sim().banners())
      if (banner.unitId == provider_testing::kSmallBanner) return banner.visible;
    return false;
  }

  TestPanelParts defaults, collab, inter;
  GameNativeHandle* handle = nullptr;
};

TEST_F(NativeSlots, TheHighestLoadedSlotShowsAndTheNextComesBackWhenItCloses) {
  Start();
  EXPECT_EQ(Loads(kNativeDefault), 1u);
  EXPECT_EQ(Loads(kNativeInter), 1u);
  EXPECT_EQ(Visible(), "D") << "the inter native waits for an interstitial";
  // Start leaves the collaboration native unrequested; this call asks for it, and the steps give
  // its load time to arrive.
  handle->ExcuteShowNativeCollab();
  Step(3);
  EXPECT_EQ(Visible(), "C");
  // Both priorities stay in the list, lowest first, although only the last one shows. That is how
  // the default native can return when the one above it closes.
  EXPECT_EQ(handle->NativePriorities(),
            (std::vector<NativePriority>{NativePriority::Banner, NativePriority::Collab}));
  collab.panel->OnClose();
  EXPECT_EQ(Visible(), "C") << "a close takes effect at the dispatcher's next drain";
  Step(1);
  EXPECT_EQ(Visible(), "D");
}

TEST_F(NativeSlots, TheNativeAfterAnInterstitialTakesTheSmallBannersPlaceUntilItCloses) {
  Start();
  // Both conditions are needed for the checks below to mean anything: a banner that was already
  // off would pass the "not on screen" check, and without a loaded native there would be nothing
  // to take its place.
  ASSERT_TRUE(SmallBannerOnScreen());
  ASSERT_TRUE(inter.panel->canShow);
  Sim().scriptShow(provider_testing::kInter, {sdk::ShowStep::opened(), sdk::ShowStep::closed()});
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Step(3);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_EQ(Visible(), "I");
  EXPECT_FALSE(handle->CanShowSmallBanner());
  EXPECT_FALSE(SmallBannerOnScreen());
  // A collaboration native loading now stays behind it.
  handle->ExcuteShowNativeCollab();
  Step(3);
  EXPECT_EQ(Visible(), "I");

  // The clock moves before the close, to keep the hold checked below apart from the interstitial's
  // own closing moment.
  MoveClock(16);
  inter.panel->OnClose();
  Step(2);
  // The collaboration native loaded behind the other one, so it surfaces now, ahead of the
  // default.
  EXPECT_EQ(Visible(), "C");
  EXPECT_TRUE(SmallBannerOnScreen());
  EXPECT_FALSE(manager->CheckInterstitialTime()) << "interstitials are held back again";
  EXPECT_EQ(Loads(kNativeInter), 2u) << "a fresh one for the next interstitial";
}

TEST_F(NativeSlots, AnInterstitialWithNoNativeWaitingChangesNothing) {
  // Scripted before Start, because Start already requests this native.
  Sim().scriptLoad(kNativeInter, sdk::LoadOutcome::noFill());
  Start();
  Sim().scriptShow(provider_testing::kInter, {sdk::ShowStep::opened(), sdk::ShowStep::closed()});
  std::vector<bool> outcomes;
  ShowInterstitial(outcomes);
  Step(3);
  EXPECT_EQ(Visible(), "D");
  EXPECT_TRUE(handle->CanShowSmallBanner());
  EXPECT_TRUE(SmallBannerOnScreen());
}

TEST_F(NativeSlots, TheCollaborationNativeComesAfterItsDelay) {
  Start();
  handle->_DelayShowCollab();
  // The two advances straddle the delay: 0.1 before it there is no request, and 0.2 later, 0.1
  // past it, there is one.
  Advance(GameNativeHandle::kCollabDelay - 0.1);
  EXPECT_EQ(Loads(kNativeCollab), 0u);
  Advance(0.2);
  EXPECT_EQ(Loads(kNativeCollab), 1u);
  Step(3);
  // One waiting: a second delayed request asks for nothing.
  handle->_DelayShowCollab();
  Advance(2);
  EXPECT_EQ(Loads(kNativeCollab), 1u);
}

TEST_F(NativeSlots, TheFakeClickAreaFromTheSecondCollaborationNativeUntilOneIsClicked) {
  Start();
  std::vector<bool> fake;
  for (int round = 0; round < 3; ++round) {
    handle->ExcuteShowNativeCollab();
    // Read before any step, so the flag must be set by the request itself and not by the load that
    // follows.
    fake.push_back(collab.panel->useFakeCollider);
    Step(3);
    ASSERT_TRUE(collab.panel->canShow) << round;
    if (round == 1) {
      Sim().clickNative(kNativeCollab);  // the player clicks the second one: it closes
      Step(3);
      EXPECT_FALSE(collab.panel->object().activeSelf());
    } else {
      // A plain close is not a click, so the area still comes with the next native.
      collab.panel->OnClose();
      Step(1);
    }
  }
  // Round 0 is the first native: false. Round 1 is the second, with no click so far: true. The
  // click in that round ends it, so round 2 is false again.
  EXPECT_EQ(fake, (std::vector<bool>{false, true, false}));
}

TEST_F(NativeSlots, TheSlotsStartOnceAndNotAtAllWithNativeAdsSwitchedOff) {
  Start();
  handle->_InitNative();
  Step(3);
  EXPECT_EQ(Loads(kNativeDefault), 1u);
  // A second listener would handle each load twice, which the load count alone would not reveal.
  EXPECT_EQ(defaults.panel->_OnNativeLoaded.TargetCount(), 1u);

  restartApp();
  BuildWorld();
  auto other = BuildTestPanel(AdmobNativeType::Default, "Other");
  auto* off = engine::createObject("GameNativeHandle")->addComponent<GameNativeHandle>();
  off->nativeDefault = other.panel;
  // Set between BuildWorld and StartAds, so the switch is already off when ads start.
  firebase->remoteData.UseNative = false;
  StartAds();
  off->_InitNative();
  Step(3);
  // The handle counts as initiated even though it requested nothing, so this flag does not say
  // that a native is on its way.
  EXPECT_TRUE(off->IsInitiated());
  EXPECT_TRUE(UnitsOf("NativeAdLoader.load").empty());
}

TEST_F(NativeSlots, TheHomeNativeGoesWhereAScreenPutsItAndBackHome) {
  Start();
  auto home = BuildTestPanel(AdmobNativeType::Home, "Home");
  auto* game = engine::createObject("AdNativeGame")->addComponent<gunsim::AdNativeGame>();
  game->nativeHome = home.panel;
  // Despite its name this is the object that gets moved: SetNativeHomeParent hangs it under the
  // given screen, or back under the game object for null.
  game->nativeHomeParent = home.holder;
  home.holder->setParent(&game->object());
  Step(3);
  // The load comes from the new component's own first frames; no call here asks for it.
  EXPECT_EQ(Loads(kNativeHome), 1u);
  engine::SceneObject* screen = engine::createObject("HomeScreen");
  game->SetNativeHomeParent(screen);
  EXPECT_TRUE(game->CanShow());
  EXPECT_EQ(home.holder->parent(), screen);
  EXPECT_TRUE(home.holder->activeSelf());
  game->SetNativeHomeParent(nullptr);
  EXPECT_FALSE(game->CanShow());
  EXPECT_EQ(home.holder->parent(), &game->object());
  EXPECT_FALSE(home.holder->activeSelf());
  EXPECT_TRUE(log().contains("AdsManager RequestNativeHome"));
}

}  // namespace
}  // namespace native_testing
