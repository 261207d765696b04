// The home screen's tiles: one per catalogue gun in catalogue order, the locked look and its counter,
// the rewarded unlock (one saved step per earned video, nothing for a refusal, no second request while
// one waits), the three ways to play, and the screen's bottom: the list above the native banner strip,
// which only the home screen shows, above the small banner.
#include <gtest/gtest.h>

#include "ads/native/admob_native_panel.h"
#include "ads/native/game_native_handle.h"
#include "content/look.h"
#include "content/scenes/home_canvas_builder.h"
#include "content/templates/gun_tile_template.h"
#include "content/templates/native_banner_place.h"
#include "engine/core/time.h"
#include "engine/device/screen_service.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/storage/storage_handler.h"
#include "shell/home/ui_home_canvas.h"
#include "tests/content/game_shooting_fixture.h"
#include "tests/support/app_fixture.h"

namespace game_shooting_testing {
namespace {

using gunsim::UISelectGun;

class HomeTilesTest : public GameShootingFixture {
 protected:
  static gunsim::DataPlayer Stored() {
    return gunsim::StorageHandler().LoadData<gunsim::DataPlayer>(gunsim::ScStatic::PLAYERDATA);
  }
  static std::string Counter(const UISelectGun& tile) { return tile.textUnlock->text(); }
  static bool LockedLook(const UISelectGun& tile) {
    return tile.iconAds->activeSelf() && tile.bgImage->color() == tile.unlockColor &&
           tile.icon->color() == tile.unlockColor;
  }
  void Reward(bool earned) {
    gunsim::AdsManager::ExecuteRewardVideoCallback(earned);
    Step();
  }
};

TEST_F(HomeTilesTest, OneTilePerGunInCatalogueOrderWithNameIconAndMagazine) {
  const auto& data = *gunsim::DataGameManager::instance;
  auto check = [](const char* page, const std::string& name, const std::string& sprite,
                  const std::string& magazine, int index) {
    SCOPED_TRACE(name);
    const UISelectGun* tile = TileOf(page, index);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->index, index);
    EXPECT_EQ(tile->_nameTxt->text(), name);
    ASSERT_NE(tile->icon->sprite(), nullptr);
    EXPECT_EQ(tile->icon->sprite()->name, sprite);
    EXPECT_EQ(tile->limitBulet->text(), magazine);
  };
  for (size_t i = 0; i < data.gunDataMode_1.listGun.size(); ++i) {
    const auto& gun = data.gunDataMode_1.listGun[i];
    check(kShootingPage, gun._gunName, gun._gunSprite, std::to_string(gun._limitBulet), int(i));
  }
  for (size_t i = 0; i < data.gunDataMode_2.listGun.size(); ++i) {
    const auto& gun = data.gunDataMode_2.listGun[i];
    check(kFpsPage, gun._gunName, gun._gunSprite, std::to_string(gun._limitBulet), int(i));
  }
  for (size_t i = 0; i < data.gunDataMode_3.listGun.size(); ++i) {
    const auto& gun = data.gunDataMode_3.listGun[i];
    check(kTargetPage, gun._gunName, gun._gunSpriteCollection, "0", int(i));
    EXPECT_FALSE(TileOf(kTargetPage, int(i))->limitBulet->object().parent()->parent()->activeSelf());
  }
  EXPECT_EQ(engine::find(kShootingPage)->childCount(), data.gunDataMode_1.listGun.size());
  EXPECT_EQ(engine::find(kFpsPage)->childCount(), data.gunDataMode_2.listGun.size());
  EXPECT_EQ(engine::find(kTargetPage)->childCount(), data.gunDataMode_3.listGun.size());
}

TEST_F(HomeTilesTest, ALockedTileShowsTheTintTheBadgeAndTheCounter) {
  const UISelectGun& free = *TileOf(kShootingPage, kViper9);
  EXPECT_FALSE(free.iconAds->activeSelf());
  EXPECT_EQ(free.bgImage->color(), engine::Color::white());
  const UISelectGun& locked = *TileOf(kShootingPage, kLongbowSr);
  EXPECT_TRUE(LockedLook(locked));
  EXPECT_EQ(Counter(locked), "WATCH ADS TO UNLOCK(0/3)");
  EXPECT_EQ(locked.saveAdsCount, 3);
}

TEST_F(HomeTilesTest, EachEarnedVideoLowersTheSavedCountOnceAndTheLastOnePlays) {
  UISelectGun& tile = *TileOf(kShootingPage, kLongbowSr);
  PressTile(kShootingPage, kLongbowSr);
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 1);
  PressTile(kShootingPage, kLongbowSr);  // waiting: ignored
  PressTile(kShootingPage, kViper9);     // another tile while waiting: ignored too
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 1);
  EXPECT_EQ(GunsPlaced(), 0u);
  Reward(true);
  EXPECT_EQ(Stored().listNumberAdsModeShooting[kLongbowSr], 2);
  EXPECT_EQ(Counter(tile), "WATCH ADS TO UNLOCK(1/3)");
  EXPECT_TRUE(LockedLook(tile));
  Reward(true);  // a second report for the same request is dropped
  EXPECT_EQ(Stored().listNumberAdsModeShooting[kLongbowSr], 2);

  PressTile(kShootingPage, kLongbowSr);
  Reward(true);
  EXPECT_EQ(Counter(tile), "WATCH ADS TO UNLOCK(2/3)");
  PressTile(kShootingPage, kLongbowSr);
  Reward(true);
  EXPECT_EQ(Stored().listNumberAdsModeShooting[kLongbowSr], 0);
  EXPECT_FALSE(tile.iconAds->activeSelf());
  EXPECT_EQ(tile.bgImage->color(), engine::Color::white());
  EXPECT_EQ(GunsPlaced(), 1u);
  EXPECT_EQ(Manager()->xxxx, ModeOneGun(kLongbowSr)._limitBulet);
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 3);
}

TEST_F(HomeTilesTest, ARefusedVideoChangesNothingAndTheNextTapAsksAgain) {
  UISelectGun& tile = *TileOf(kShootingPage, kHornetSmg);
  PressTile(kShootingPage, kHornetSmg);
  Reward(false);
  EXPECT_EQ(gunsim::HelperManager::DataPlayer().listNumberAdsModeShooting[kHornetSmg], 1);
  EXPECT_EQ(Counter(tile), "WATCH ADS TO UNLOCK(0/1)");
  EXPECT_TRUE(LockedLook(tile));
  EXPECT_EQ(GunsPlaced(), 0u);
  PressTile(kShootingPage, kHornetSmg);
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 2);
}

TEST_F(HomeTilesTest, AVideoClosedWithoutItsRewardFreesTheTilesOnceTheGameIsUncovered) {
  PressTile(kShootingPage, kHornetSmg);
  engine::Time::setTimeScale(0);  // the ad covers the game
  Step(3);
  PressTile(kShootingPage, kHornetSmg);
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 1);
  engine::Time::setTimeScale(1);  // closed: no outcome comes
  Step();
  PressTile(kShootingPage, kHornetSmg);
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 2);
}

TEST_F(HomeTilesTest, AnUnlockedGunPlaysAtOnceAlsoAfterARestart) {
  PressTile(kShootingPage, kHornetSmg);
  Reward(true);
  ASSERT_EQ(GunsPlaced(), 1u);
  Restart();
  UISelectGun& tile = *TileOf(kShootingPage, kHornetSmg);
  EXPECT_FALSE(tile.iconAds->activeSelf());
  PressTile(kShootingPage, kHornetSmg);
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 0);
  Step();
  EXPECT_EQ(GunsPlaced(), 1u);
}

TEST_F(HomeTilesTest, AFreeGunWithAdsLeftLooksFreeButStillAsksForVideos) {
  gunsim::HelperManager::DataPlayer().listNumberAdsModeShooting[kViper9] = 2;
  gunsim::HelperManager::Save();
  Restart();
  const UISelectGun& tile = *TileOf(kShootingPage, kViper9);
  EXPECT_FALSE(tile.iconAds->activeSelf());
  EXPECT_EQ(tile.bgImage->color(), engine::Color::white());
  PressTile(kShootingPage, kViper9);
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 1);
  EXPECT_EQ(GunsPlaced(), 0u);
}

TEST_F(HomeTilesTest, AShortSavedListGetsTheCataloguesCounts) {
  gunsim::HelperManager::DataPlayer().listNumberAdsModeShooting.resize(4);
  gunsim::HelperManager::Save();
  Restart();
  EXPECT_EQ(Counter(*TileOf(kShootingPage, kLongbowSr)), "WATCH ADS TO UNLOCK(0/3)");
  EXPECT_EQ(gunsim::HelperManager::DataPlayer().listNumberAdsModeShooting.size(),
            gunsim::DataGameManager::instance->gunDataMode_1.listGun.size());
}

// The scenes of modes 2 and 3 come with their own content: until they are registered, a load fails with
// the engine's message and the home screen stays in use.
TEST_F(HomeTilesTest, AModeTwoTileLoadsItsScene) {
  ui().Tap("HomeCanvas/Tabs/Tab2");
  PressTile(kFpsPage, 1);
  EXPECT_EQ(gunsim::HelperManager::DataPlayer().currentGunMode_2, 1);
  Step();
  if (app().scenes().isRegistered(gunsim::ScStatic::MODE_FPS)) {
    EXPECT_EQ(app().scenes().activeSceneName(), gunsim::ScStatic::MODE_FPS);
    return;
  }
  EXPECT_TRUE(log().contains(engine::LogLevel::Error, engine::SceneManager::kUnknownSceneMessage));
  EXPECT_TRUE(engine::find("HomeCanvas")->activeInHierarchy());
  ui().Tap("HomeCanvas/Tabs/Tab1");
  PressTile(kShootingPage, kViper9);
  EXPECT_EQ(GunsPlaced(), 1u);
}

TEST_F(HomeTilesTest, AModeThreeTileTurnsToLandscapeBeforeItsSceneLoads) {
  engine::ScreenService& screen = engine::ScreenService::current();
  ui().Tap("HomeCanvas/Tabs/Tab3");
  PressTile(kTargetPage, 1);
  EXPECT_EQ(gunsim::HelperManager::DataPlayer().currentGunMode_3, 1);
  ASSERT_FALSE(screen.orientationRequests().empty());
  EXPECT_EQ(screen.orientationRequests().back(), engine::ScreenOrientation::LandscapeLeft);
  const int loads = app().scenes().loadCount();
  Step(screen.orientationDelayFrames() - 1);
  EXPECT_EQ(app().scenes().loadCount(), loads);  // still turning
  Step(2);
  if (app().scenes().isRegistered(gunsim::ScStatic::MODE_TARGET)) {
    EXPECT_EQ(app().scenes().activeSceneName(), gunsim::ScStatic::MODE_TARGET);
    return;
  }
  // The scene is missing: the player stays on the home screen, in portrait again.
  EXPECT_TRUE(log().contains(engine::LogLevel::Error, engine::SceneManager::kUnknownSceneMessage));
  EXPECT_EQ(screen.orientationRequests().back(), engine::ScreenOrientation::Portrait);
  Step(screen.orientationDelayFrames() + 1);
  EXPECT_EQ(screen.orientation(), engine::ScreenOrientation::Portrait);
}

TEST_F(HomeTilesTest, ATabShowsItsPageAndMarkOnly) {
  auto* home = engine::find("HomeCanvas")->getComponent<gunsim::UIHomeCanvas>();
  ui().Tap("HomeCanvas/Tabs/Tab3");
  for (int tab = 0; tab < 3; ++tab) {
    EXPECT_EQ(home->_listGunModes[size_t(tab)]->activeSelf(), tab == 2) << tab;
    EXPECT_EQ(engine::find("HomeCanvas/Tabs/Tab" + std::to_string(tab + 1) + "/Selected")->activeSelf(),
              tab == 2);
  }
}

// From the bottom up: the small banner's place, the native banner strip, the list; none reaches into
// the next.
TEST_F(HomeTilesTest, TheListEndsAboveTheNativeBannerStripWhichStandsAboveTheSmallBanner) {
  Step(8);
  auto* home = engine::find("HomeCanvas")->getComponent<gunsim::UIHomeCanvas>();
  const float top = home->p1->anchoredPosition().y;
  const float bottom = home->p2->anchoredPosition().y;
  EXPECT_EQ(home->p1->object().parent(), &home->object());
  EXPECT_FLOAT_EQ(home->rectView->sizeDelta().y, top - bottom);
  EXPECT_FLOAT_EQ(home->rectView->sizeDelta().y, 1920 - 200 - 150 - 160 - 320);

  const auto [listBottom, listTop] = ScreenSpan("HomeCanvas/ListArea");
  const auto [stripBottom, stripTop] = ScreenSpan("NativeSlots/Banner");
  const float bannerTop = ScreenSpan("HomeCanvas/BannerSpace").second;
  EXPECT_FLOAT_EQ(listTop, 1920 - 200 - 150);
  EXPECT_FLOAT_EQ(bannerTop, gunsim::look::kBannerPlace);
  EXPECT_GE(stripBottom, bannerTop);
  EXPECT_LE(stripTop, listBottom);
  EXPECT_FLOAT_EQ(listBottom, gunsim::look::kBannerPlace + gunsim::kNativeBannerRoom);
}

// The home screen has room for the native banner strip; the play modes have none, so while one is up
// the strip is out of sight and lets the taps through to the mode's controls. The native slots draw
// above the dialogs, so the strip steps aside while the settings dialog stands over the home screen.
TEST_F(HomeTilesTest, TheNativeBannerStripIsSeenOnTheHomeScreenOnly) {
  gunsim::GameNativeHandle* slots = gunsim::GameNativeHandle::instance.get();
  ASSERT_NE(slots, nullptr);
  engine::SceneObject* holder = slots->nativeParent[size_t(gunsim::NativePriority::Banner)].get();
  auto* place = holder->getComponent<engine::CanvasGroup>();
  ASSERT_NE(place, nullptr);
  // Out of sight, the panel's reload timer waits too (no fresh ads asked for and paid for unseen).
  gunsim::AdmobNativePanel* panel = slots->nativeDefault.get();
  auto seen = [place, panel] {
    return place->alpha() == 1 && place->blocksRaycasts() && place->interactable() && panel->inSight;
  };
  auto hidden = [place, panel] {
    return place->alpha() == 0 && !place->blocksRaycasts() && !place->interactable() && !panel->inSight;
  };
  Step(3);
  ASSERT_TRUE(holder->activeInHierarchy()) << "the native banner has loaded and its slot is the one up";
  EXPECT_TRUE(slots->nativeDefault->object().activeInHierarchy());
  EXPECT_TRUE(seen()) << "home";

  ASSERT_TRUE(ui().Tap("HomeCanvas/Header/BtnSetting"));
  Step(2);
  ASSERT_NE(world().find("MenuManager/UISetting"), nullptr);
  EXPECT_TRUE(hidden()) << "settings";
  ASSERT_TRUE(ui().Tap("MenuManager/UISetting/Panel/BtnClose"));
  Step(60);
  ASSERT_EQ(world().find("MenuManager/UISetting"), nullptr);
  EXPECT_TRUE(seen()) << "settings closed";

  PressTile(kShootingPage, kViper9);
  Step(30);
  ASSERT_TRUE(Dialog()->object().activeInHierarchy());
  EXPECT_TRUE(hidden()) << "mode 1";
  ASSERT_TRUE(ui().Tap(std::string(kDialogPath) + "/Content/TopBar/BtnBack"));
  Step(30);
  ASSERT_TRUE(engine::find("HomeCanvas")->activeInHierarchy());
  EXPECT_TRUE(seen()) << "home again";

  ui().Tap("HomeCanvas/Tabs/Tab2");
  PressTile(kFpsPage, 0);
  Step(3);
  ASSERT_EQ(app().scenes().activeSceneName(), gunsim::ScStatic::MODE_FPS);
  EXPECT_TRUE(holder->activeInHierarchy()) << "the slot keeps its turn";
  EXPECT_TRUE(hidden()) << "mode 2";
}

// The small banner: asked for at the home screen's first frame, and kept away while the settings
// dialog dims the screen.
TEST_F(HomeTilesTest, TheSmallBannerShowsAtTheFirstFrameAndWaitsBehindTheSettingsDialog) {
  auto bannerCalls = [this] {
    std::vector<std::string> seen;
    for (const std::string& call : provider->calls)
      if (call == "ShowBanner" || call == "HideBanner") seen.push_back(call);
    return seen;
  };
  ASSERT_TRUE(gunsim::GameNativeHandle::instance) << "the kept managers hold the native slots";
  provider->calls.clear();
  ASSERT_TRUE(app().scenes().loadSceneNow(gunsim::ScStatic::MODE_SHOOTING));
  Step(2);
  EXPECT_EQ(bannerCalls(), std::vector<std::string>{"ShowBanner"});

  provider->calls.clear();
  ASSERT_TRUE(ui().Tap("HomeCanvas/Header/BtnSetting"));
  Step(2);
  ASSERT_NE(world().find("MenuManager/UISetting"), nullptr);
  EXPECT_EQ(bannerCalls(), std::vector<std::string>{"HideBanner"});
  ASSERT_TRUE(ui().Tap("MenuManager/UISetting/Panel/BtnClose"));
  Step(60);
  EXPECT_EQ(world().find("MenuManager/UISetting"), nullptr);
  EXPECT_EQ(bannerCalls(), (std::vector<std::string>{"HideBanner", "ShowBanner"}));
}

// A home screen built without the managers it works with says so in the log and does nothing else.
class HomeWithoutManagersTest : public testing_support::AppFixture {};

TEST_F(HomeWithoutManagersTest, AHomeScreenWithoutItsManagersWarnsAndDoesNothing) {
  gunsim::RegisterGameContent(app());
  app().scenes().registerScene("BareHome", [](engine::Application&) { gunsim::BuildHomeCanvas(); });
  ASSERT_TRUE(app().scenes().loadSceneNow("BareHome"));
  Step(2);
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, gunsim::UIHomeCanvas::kNoDataManager));
  EXPECT_EQ(engine::find(kShootingPage)->childCount(), 0u);

  engine::SceneObject* copy = engine::instantiate(gunsim::kGunTileTemplate);
  ASSERT_NE(copy, nullptr);
  auto* tile = copy->getComponent<UISelectGun>();
  tile->currentMode = gunsim::GameMode::ModeShooting;
  tile->OnSelectButton();
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, UISelectGun::kNoGameManager));
}

}  // namespace
}  // namespace game_shooting_testing
