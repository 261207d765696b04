// The small banner and the MRECs: where AdHelper puts a view, when each view comes on screen and goes,
// the screens' helpers, and the collab frame's extra MRECs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/native/ad_banner_fake_collab.h"
#include "ads/native/ad_helper.h"
#include "ads/native/admob_mrect_handle.h"
#include "ads/native/game_native_handle.h"
#include "ads/native/ui_banner_collab_helper.h"
#include "ads/native/ui_mrec_default_helper.h"
#include "ads/native/ui_small_banner_helper.h"
#include "engine/device/screen_service.h"
#include "tests/ads/provider_fixture.h"

namespace native_testing {
namespace {

using gunsim::RectanglePosition;
using provider_testing::kMrecDefault;
using provider_testing::kSmallBanner;
using provider_testing::ProviderFixture;

// Starts the ads against the simulated SDK and checks, by unit id, which banner views exist, where
// they sit and whether they are visible. Requests come from the manager, from the screen helpers
// or from the collab frame, and the simulator's banner list is the one place where all of them can
// be observed. Settings in data are changed before StartAds. Steps and advances let loads finish,
// while a check right after a call shows that its effect is immediate.
class BannerPlacement : public ProviderFixture {
 protected:
  void SetUp() override {
    ProviderFixture::SetUp();
    data.useInterSplash = false;
    data.useMrectOpen = false;
  }
  // The last match wins, because a unit can be requested again after its view was destroyed;
  // nullopt means that no view is listed for the unit.
  std::optional<sdk::BannerInfo> Banner(const std::string& unit) {
    std::optional<sdk::BannerInfo> newest;
    for (const sdk::BannerInfo& banner : Sim().banners())
      if (banner.unitId == unit) newest = banner;
    return newest;
  }
  // False for a missing view as well as a hidden one, so tests that need the difference also check
  // Banner.
  bool Visible(const std::string& unit) {
    auto banner = Banner(unit);
    return banner && banner->visible;
  }
};

TEST_F(BannerPlacement, PlacesWithTheReportedScaleAndSafeWidthOrTheirFallbacks) {
  engine::ScreenService::current().setPortraitSize(1080, 2400);
  // Zero for both values makes the helper use its fallbacks for scale and safe width.
  Sim().setDeviceScale(0);
  Sim().setSafeWidthDp(0);
  Sim().registerUnit("ca-app-pub-1000/61");
  auto view = Sim().createBanner("ca-app-pub-1000/61", sdk::AdSize::mediumRectangle(), sdk::AdPosition::Top);
  // 843.75 px for a 300 dp wide rectangle is a scale of 2.8125, which makes the 1080 x 2400 screen
  // 384 x 853.3 dp. The rows below rest on this scale, hence the assert.
  ASSERT_FLOAT_EQ(view->widthInPixels(), 843.75f);
  ASSERT_FLOAT_EQ(view->heightInPixels(), 703.125f);
  struct Case {
    RectanglePosition position;
    gunsim::Vector2Int offset;
    int x, y;
    // When set, the view must use this named SDK position and x and y are not compared; when
    // empty, the coordinates count.
    std::optional<sdk::AdPosition> fixed;
  };
  // Centred across: (384 - 300) / 2 = 42; at the right edge: 384 - 300 = 84. Bottom with offset
  // 20: 853.3 - 250 - 20 = 583.3, cut to 583. Half way down: (853.3 - 250) / 2 = 301.7, cut to
  // 301. The bottom offset moves the view up, while the centre and the corners ignore offsets.
  const Case cases[] = {
      {RectanglePosition::Bottom, {0, 20}, 42, 583, std::nullopt},
      {RectanglePosition::Left, {10, 0}, 10, 301, std::nullopt},
      {RectanglePosition::Right, {0, 0}, 84, 301, std::nullopt},
      {RectanglePosition::Top, {0, 0}, 42, 0, std::nullopt},
      {RectanglePosition::Top, {5, 7}, 47, 7, std::nullopt},
      {RectanglePosition::Center, {9, 9}, 0, 0, sdk::AdPosition::Center},
      {RectanglePosition::TopLeft, {9, 9}, 0, 0, sdk::AdPosition::TopLeft},
      {RectanglePosition::BottomRight, {9, 9}, 0, 0, sdk::AdPosition::BottomRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.position));
    gunsim::AdHelper::SetBannerPos(view, c.position, c.offset);
    const sdk::BannerInfo info = *Banner("ca-app-pub-1000/61");
    EXPECT_EQ(info.position, c.fixed);
    if (!c.fixed) {
      EXPECT_EQ(info.xDp, c.x);
      EXPECT_EQ(info.yDp, c.y);
    }
  }
  const sdk::BannerInfo before = *Banner("ca-app-pub-1000/61");
  gunsim::AdHelper::SetBannerPos(view, RectanglePosition::None, {3, 3});
  EXPECT_EQ(Banner("ca-app-pub-1000/61")->position, before.position) << "None changes nothing";
  gunsim::AdHelper::SetBannerPos(nullptr, RectanglePosition::Bottom, {});  // no banner: nothing
}

TEST_F(BannerPlacement, TheDefaultMrecShowsAtTheSettingsPlaceWhateverTheFirstRequestAsked) {
  // Without the preload the first request has to create the view, which is the case where the
  // settings decide the place.
  data.preloadMrectDefault = false;
  data.admob_baner_pos = RectanglePosition::Top;
  data.mrec_default_offset = {0, 30};
  StartAds();
  EXPECT_FALSE(Banner(kMrecDefault));
  manager->ShowMrectDefault(RectanglePosition::Left, {5, 5});
  Step(3);
  ASSERT_TRUE(Visible(kMrecDefault));
  const sdk::BannerInfo placed = *Banner(kMrecDefault);
  EXPECT_EQ(placed.yDp, 30) << "at Top with the settings' offset, not at Left";
  manager->HideMrectDefault();
  EXPECT_FALSE(Visible(kMrecDefault));
  // None shows the existing view again without moving it: y stays 30 although the request's offset
  // is zero.
  manager->ShowMrectDefault(RectanglePosition::None, {0, 0});
  EXPECT_TRUE(Visible(kMrecDefault));
  EXPECT_EQ(Banner(kMrecDefault)->yDp, 30);
  manager->ShowMrectDefault(RectanglePosition::Left, {5, 5});
  EXPECT_EQ(Banner(kMrecDefault)->xDp, 5) << "a loaded view goes where the request says";
}

TEST_F(BannerPlacement, TheSmallBannerShowsOnlyOnceAskedAfterStartUpAndStaysHiddenWhenHidden) {
  // The SDK start and the banner load each take 1, so the 2.5 advanced below covers both, one
  // after the other.
  Sim().setInitOutcome(true, 1);
  Sim().scriptLoad(kSmallBanner, sdk::LoadOutcome::fill(1));
  StartAds();
  manager->ShowSmallBanner();  // before the SDK has started: nothing
  Advance(2.5);
  ASSERT_TRUE(Banner(kSmallBanner));
  EXPECT_TRUE(Banner(kSmallBanner)->loaded);
  // The request made before the SDK started is not remembered: the view has loaded but waits for a
  // new request.
  EXPECT_FALSE(Visible(kSmallBanner));
  manager->ShowSmallBanner();
  EXPECT_TRUE(Visible(kSmallBanner));
  // Hidden while a fresh view loads: it stays hidden when it comes.
  provider->DestroyBanner();
  Sim().scriptLoad(kSmallBanner, sdk::LoadOutcome::fill(1));
  provider->RequestSmallBanner();
  // Comes between the request and the fill, so the hide must be remembered until the view arrives.
  manager->HideSmallBanner();
  Advance(1.2);
  EXPECT_TRUE(Banner(kSmallBanner)->loaded);
  EXPECT_FALSE(Visible(kSmallBanner));
}

TEST_F(BannerPlacement, ScreenHelpersShowTheMrecAndHideTheSmallBannerWhileTheirScreenIsUp) {
  StartAds();
  auto* natives = engine::createObject("GameNativeHandle")->addComponent<gunsim::GameNativeHandle>();
  natives->ShowSmallBanner();
  Step(2);
  ASSERT_TRUE(Visible(kSmallBanner));
  engine::SceneObject* screen = engine::createObject("ResultScreen");
  // Inactive while the helpers are added, so they act when the screen opens and not one by one as
  // they are attached.
  screen->setActive(false);
  screen->addComponent<gunsim::UIMrecDefaultHelper>();
  screen->addComponent<gunsim::UISmallBannerHelper>();
  screen->setActive(true);
  Step(2);
  EXPECT_TRUE(Visible(kMrecDefault));
  EXPECT_FALSE(Visible(kSmallBanner));
  // No frame is stepped after this: closing the screen swaps the two views back at once.
  screen->setActive(false);
  EXPECT_FALSE(Visible(kMrecDefault));
  EXPECT_TRUE(Visible(kSmallBanner));
}

// Adds one extra MREC group for home and one for game, each with its own unit id so that the two
// views can be told apart.
class CollabFrame : public BannerPlacement {
 protected:
  void SetUp() override {
    BannerPlacement::SetUp();
    gunsim::AbmobMrectGroup home, game;
    home.type = gunsim::MrectType::collab_home;
    home.adsKeyID.key_android = {"ca-app-pub-1000/71"};
    game.type = gunsim::MrectType::collab_game;
    game.adsKeyID.key_android = {"ca-app-pub-1000/72"};
    data.mrect_extras = {home, game};
    for (const char* unit : {"ca-app-pub-1000/71", "ca-app-pub-1000/72"}) Sim().registerUnit(unit);
  }
  gunsim::AdBannerFakeCollab* BuildFrame() {
    // The handles receive their type and preload flag only after addComponent, so the whole frame
    // is wired inside one construction scope.
    engine::ConstructionScope scope(world());
    engine::SceneObject* root = engine::createObject("CollabFrame");
    auto* frame = root->addComponent<gunsim::AdBannerFakeCollab>();
    frame->homeBanner = root->addComponent<gunsim::AdmobMrectHandle>();
    frame->homeBanner->mrectType = gunsim::MrectType::collab_home;
    // Set on the home handle only; the test relies on the game view not existing until it is first
    // shown.
    frame->homeBanner->preload = true;
    frame->gameBanner = root->addComponent<gunsim::AdmobMrectHandle>();
    frame->gameBanner->mrectType = gunsim::MrectType::collab_game;
    frame->backGround = engine::createObject("Background", root);
    frame->backGround->setActive(false);
    return frame;
  }
};

TEST_F(CollabFrame, FramesOneExtraMrecAtATimeAndTheViewsGoWithTheScene) {
  StartAds();
  gunsim::AdBannerFakeCollab* frame = BuildFrame();
  Step(3);
  EXPECT_TRUE(Banner("ca-app-pub-1000/71")) << "the preloaded one";
  EXPECT_FALSE(Banner("ca-app-pub-1000/72"));
  // True picks the home MREC, which is already loaded and so visible without a further frame.
  frame->_ShowBanner(true);
  EXPECT_TRUE(Visible("ca-app-pub-1000/71"));
  EXPECT_TRUE(frame->backGround->activeSelf());
  // False picks the game MREC. It has not been loaded yet, so frames must pass before it can
  // replace the home view.
  frame->_ShowBanner(false);
  Step(3);
  EXPECT_FALSE(Visible("ca-app-pub-1000/71"));
  EXPECT_TRUE(Visible("ca-app-pub-1000/72"));
  // A screen with the collab helper hides the frame.
  engine::SceneObject* screen = engine::createObject("GunSelection");
  // This screen is already active, so the helper hides the frame as soon as it is added.
  screen->addComponent<gunsim::UIBannerCollabHelper>();
  EXPECT_FALSE(Visible("ca-app-pub-1000/72"));
  EXPECT_FALSE(frame->backGround->activeSelf());
  // Compared as a difference because other banner views may be live too; the frame owns two, one
  // for each handle.
  const size_t before = Sim().liveCount(sdk::AdFormat::Banner);
  engine::destroy(&frame->object());
  Step(1);
  EXPECT_EQ(Sim().liveCount(sdk::AdFormat::Banner), before - 2);
}

TEST_F(CollabFrame, AnMrecStartedBeforeTheSdkWaitsForTheNextStart) {
  Sim().setInitOutcome(true, 1);
  StartAds();
  gunsim::AdBannerFakeCollab* frame = BuildFrame();
  Step(2);
  gunsim::AdmobMrectHandle* home = frame->homeBanner.get();
  // The flag is set although no view exists, as the check after the advance shows, so it cannot be
  // read as "loaded".
  EXPECT_TRUE(home->isLoadBanner) << "no unit ids before the SDK has started";
  home->ShowBanner();
  // Long enough for the SDK to start, yet the handle does not retry by itself; it takes another
  // _Init to request the view.
  Advance(1.5);
  EXPECT_FALSE(Banner("ca-app-pub-1000/71"));
  home->_Init();
  Step(3);
  EXPECT_TRUE(Visible("ca-app-pub-1000/71")) << "still wanted on screen from the earlier show";
}

}  // namespace
}  // namespace native_testing
