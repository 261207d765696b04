// Where the pacing triggers live: "GameShooting" places them and they stay for the rest of the run,
// one of each; the home screen's tabs and free gun tiles count as clicks, a tile unlocked by ads does
// not, and the home screen's own handlers do not wipe the counter.
#include <gtest/gtest.h>

#include "ads/pacing/show_ads_banner.h"
#include "ads/pacing/show_ads_in_game_play.h"
#include "ads/pacing/show_ads_when_click_button.h"
#include "content/game_content.h"
#include "engine/core/engine.h"
#include "shell/constants/sc_static.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

using gunsim::ScStatic;
using gunsim::ShowAdsBanner;
using gunsim::ShowAdsInGamePlay;
using gunsim::ShowAdsWhenClickButton;

constexpr const char* kTiles = "HomeCanvas/ListArea/PageShooting/Viewport/Content/";

class PacingPlacement : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterGameContent(app());
  }
  static int Counted() { return ShowAdsWhenClickButton::instance->NumClickCount(); }
};

TEST_F(PacingPlacement, TheSplashSceneRunsWithoutTriggersAndTheHomeSceneKeepsOneOfEach) {
  ASSERT_TRUE(app().scenes().loadSceneNow(ScStatic::SPLASH_SCENE));
  Step(2);
  EXPECT_FALSE(ShowAdsWhenClickButton::instance);
  EXPECT_FALSE(ShowAdsInGamePlay::instance);
  EXPECT_FALSE(ShowAdsBanner::instance);

  app().scenes().loadScene(ScStatic::MODE_SHOOTING);
  Step(2);
  ShowAdsWhenClickButton* counter = ShowAdsWhenClickButton::instance.get();
  ShowAdsInGamePlay* idle = ShowAdsInGamePlay::instance.get();
  ShowAdsBanner* collab = ShowAdsBanner::instance.get();
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(idle, nullptr);
  ASSERT_NE(collab, nullptr);
  app().scenes().loadScene(ScStatic::MODE_SHOOTING);
  Step(2);
  EXPECT_EQ(ShowAdsWhenClickButton::instance.get(), counter);
  EXPECT_EQ(ShowAdsInGamePlay::instance.get(), idle);
  EXPECT_EQ(ShowAdsBanner::instance.get(), collab);
  EXPECT_EQ(engine::findObjectsOfType<ShowAdsWhenClickButton>().size(), 1u);
  EXPECT_EQ(engine::findObjectsOfType<ShowAdsInGamePlay>().size(), 1u);
  EXPECT_EQ(engine::findObjectsOfType<ShowAdsBanner>().size(), 1u);
}

TEST_F(PacingPlacement, TabsAndFreeTilesCountButATileUnlockedByAdsDoesNot) {
  ASSERT_TRUE(app().scenes().loadSceneNow(ScStatic::MODE_SHOOTING));
  Step(3);
  testing_support::UiDriver ui(app());
  ASSERT_TRUE(ui.Tap("HomeCanvas/Tabs/Tab2"));
  ASSERT_TRUE(ui.Tap("HomeCanvas/Tabs/Tab1"));
  EXPECT_EQ(Counted(), 2) << "the home screen's tab handlers leave the counter in place";
  ASSERT_TRUE(ui.Tap(std::string(kTiles) + "VIPER9"));
  EXPECT_EQ(Counted(), 3);
  // Back on a fresh home screen (the counter kept its count), the tile that asks for rewarded videos.
  app().scenes().loadScene(ScStatic::MODE_SHOOTING);
  Step(3);
  ASSERT_TRUE(ui.Tap(std::string(kTiles) + "HORNETSMG"));
  EXPECT_EQ(Counted(), 3);
}

}  // namespace
