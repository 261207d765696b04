// The splash scene's difficulty pop-up: its real-time countdown and the home scene load at its end, the
// choice of a difficulty with the save button, the splash MREC shown while the pop-up is enabled, a
// close that the menu manager never listed, and the record saved when the scene goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/manager/ads_manager.h"
#include "content/game_content.h"
#include "content/scenes/kept_managers.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/storage/storage_handler.h"
#include "game/data/helper_manager.h"
#include "shell/constants/sc_static.h"
#include "shell/splash/splash_scene.h"
#include "tests/ads/test_ads_provider.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::ScStatic;
using gunsim::SplashScene;

class SplashPopup : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterGameContent(app());
    if (!app().scenes().isRegistered(ScStatic::MODE_SHOOTING))
      app().scenes().registerScene(ScStatic::MODE_SHOOTING, [](engine::Application&) {});
    // The kept managers with the ads started on a test provider, as after the start-up.
    gunsim::EnsureKeptManagers(app());
    provider = std::make_shared<ads_testing::TestAdsProvider>();
    provider->initializeOnInit = true;
    gunsim::AdsManager::SetAdvertisingModules({provider});
    Step();
    gunsim::AdsManager::Instance()->Inititalize();
    ASSERT_TRUE(app().scenes().loadSceneNow(ScStatic::SPLASH_SCENE));
    popup = SplashScene::Instance();
    ASSERT_NE(popup, nullptr);
  }
  std::string Label() const { return popup->txtTime->text(); }
  static std::string Expected(int seconds) {
    return "Auto close and show later in " + std::to_string(seconds) + "s";
  }
  bool SaveShown() const { return popup->btn_save->activeSelf(); }
  std::string Scene() { return app().scenes().activeSceneName(); }
  static gunsim::DataPlayer Stored() {
    return gunsim::StorageHandler().LoadData<gunsim::DataPlayer>(ScStatic::PLAYERDATA);
  }

  std::shared_ptr<ads_testing::TestAdsProvider> provider;
  SplashScene* popup = nullptr;
};

TEST_F(SplashPopup, WithoutInputTheCountdownRunsSixSecondsOfRealTimeThenLoadsHome) {
  engine::Time::setTimeScale(0);  // a full-screen ad holds the game: the countdown goes on
  Step();
  EXPECT_EQ(Label(), Expected(6));
  EXPECT_FALSE(SaveShown());
  EXPECT_FALSE(popup->btnSave->interactable());
  for (int left = 5; left >= 1; --left) {
    Advance(1);
    EXPECT_EQ(Label(), Expected(left));
    EXPECT_EQ(SaveShown(), left <= 3) << left << " s left";
    EXPECT_EQ(Scene(), ScStatic::SPLASH_SCENE);
  }
  Advance(1.02);
  EXPECT_EQ(Scene(), ScStatic::MODE_SHOOTING);
}

TEST_F(SplashPopup, ChoosingADifficultyMovesThePictureAndTickAndUnlocksSave) {
  Step();
  const engine::Sprite* chosen = popup->listSpr[0];
  const engine::Sprite* notChosen = popup->listSpr[1];
  popup->ClickEasy();
  EXPECT_EQ(popup->imgEasy->sprite(), chosen);
  EXPECT_TRUE(popup->objTicks[0]->activeSelf());
  EXPECT_TRUE(popup->btnSave->interactable());
  popup->ClickHard();
  EXPECT_EQ(popup->imgEasy->sprite(), notChosen);
  EXPECT_FALSE(popup->objTicks[0]->activeSelf());
  EXPECT_EQ(popup->imgHard->sprite(), chosen);
  EXPECT_TRUE(popup->objTicks[1]->activeSelf());
  popup->ClickHard();
  EXPECT_EQ(popup->imgHard->sprite(), chosen) << "the same choice again stays chosen";
  EXPECT_TRUE(popup->objTicks[1]->activeSelf());
  EXPECT_EQ(popup->imgSuperHard->sprite(), notChosen);
}

TEST_F(SplashPopup, TheSaveButtonShowsAtThreeSecondsLeftAndLoadsHomeAtOnce) {
  Step();
  Advance(1);
  popup->btnSave->object().setActive(true);  // a tap needs the button on screen
  popup->btnSave->press();
  EXPECT_EQ(Scene(), ScStatic::SPLASH_SCENE) << "disabled until a difficulty is chosen";
  popup->btn_save->setActive(false);
  popup->ClickSupperHard();
  Advance(2.02);
  ASSERT_TRUE(SaveShown());
  const int loads = app().scenes().loadCount();
  popup->btnSave->press();
  EXPECT_TRUE(log().contains("Testttt-OnSavelClick"));
  Step();
  EXPECT_EQ(Scene(), ScStatic::MODE_SHOOTING);
  Advance(5);
  EXPECT_EQ(app().scenes().loadCount(), loads + 1) << "the countdown was stopped";
}

TEST_F(SplashPopup, ACountdownSetToTwoSecondsShowsSaveAfterOneAndLoadsAfterTwo) {
  popup->TimeCount = 2;  // before the first frame, as the editor would set it
  Step();
  EXPECT_EQ(Label(), Expected(2));
  Advance(1);
  EXPECT_EQ(Label(), Expected(1));
  EXPECT_TRUE(SaveShown());
  Advance(1.02);
  EXPECT_EQ(Scene(), ScStatic::MODE_SHOOTING);
}

TEST_F(SplashPopup, TheSplashMrecShowsWhileThePopupIsEnabledAndHidesWhenTheSceneGoes) {
  EXPECT_EQ(provider->Count("ShowMrecSplash"), 1);
  Step();
  popup->object().setActive(false);
  EXPECT_EQ(provider->Count("HideMrectSplash"), 1);
  popup->object().setActive(true);
  EXPECT_EQ(provider->Count("ShowMrecSplash"), 2);
  app().scenes().loadScene(ScStatic::MODE_SHOOTING);
  Step();
  ASSERT_EQ(Scene(), ScStatic::MODE_SHOOTING);
  EXPECT_EQ(provider->Count("HideMrectSplash"), 2);
}

// The pop-up is placed in its scene, so no menu manager lists it: a close still ends it, deactivated.
TEST_F(SplashPopup, ClosingThePopupNoManagerListsDeactivatesItWithItsCountdown) {
  Step();
  popup->OnBack();
  Advance(0.5);
  EXPECT_FALSE(popup->object().activeSelf());
  EXPECT_EQ(provider->Count("HideMrectSplash"), 1);
  Advance(7);
  EXPECT_EQ(Scene(), ScStatic::SPLASH_SCENE) << "the countdown stopped with the pop-up";
}

TEST_F(SplashPopup, TheRecordIsSavedWhenThePopupGoesOnAndWhenItIsDestroyed) {
  Step();
  gunsim::HelperManager::DataPlayer().isEffect = false;
  popup->ClickEasy();
  popup->OnSavelClick();
  EXPECT_FALSE(Stored().isEffect);
  gunsim::HelperManager::DataPlayer().isEffect = true;
  Step();  // the scene is replaced: the pop-up's destruction saves again
  EXPECT_TRUE(Stored().isEffect);
  EXPECT_EQ(SplashScene::Instance(), nullptr);
}

}  // namespace
