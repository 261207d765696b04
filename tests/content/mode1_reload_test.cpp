// The swipe reload: a drag on the reload object asks for one interstitial and, at its outcome, shown or
// refused, refills the row to exactly the magazine size; a second swipe meanwhile asks nothing.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/game_shooting_scene.h"
#include "game/mode1/swipe_detecion.h"
#include "tests/content/game_shooting_fixture.h"

namespace game_shooting_testing {
namespace {

class ModeOneReloadTest : public GameShootingFixture {
 protected:
  void Empty(int gun) {
    Play(gun);
    while (Dialog()->WasShot()) Gun()->ShootGun();
    Step();
    ASSERT_TRUE(ReloadShown());
  }
  bool Swipe() { return ui().Drag(gunsim::kReloadObjectPath, {400, 0}, 6); }
  int Refills() { return log().count("Vuốt hoàn tất!"); }
};

// The ads draw the small banner over the screen's bottom edge, where the home screen keeps its place
// free; a press there belongs to the ad, so no control of mode 1 may reach into it.
TEST_F(ModeOneReloadTest, TheDialogsButtonsAndTheReloadObjectStayClearOfTheBannersPlace) {
  const float bannerTop = ScreenSpan("HomeCanvas/BannerSpace").second;
  ASSERT_GT(bannerTop, 100.f);
  Empty(kViper9);
  const std::string dialog = std::string(kDialogPath) + "/Content/";
  const float reloadBottom = ScreenSpan(gunsim::kReloadObjectPath).first;
  EXPECT_GE(reloadBottom, bannerTop);
  for (const char* button : {"Modes/BtnSingle", "Modes/BtnBurst", "Modes/BtnAuto", "Modes/BtnShake",
                             "TopBar/BtnBack", "TopBar/BtnSetting"}) {
    const auto [bottom, top] = ScreenSpan(dialog + button);
    EXPECT_GE(bottom, bannerTop) << button;
    // The reload object shows over the dialog: it must not hide a button either.
    EXPECT_TRUE(top <= reloadBottom || bottom >= ScreenSpan(gunsim::kReloadObjectPath).second) << button;
  }
}

TEST_F(ModeOneReloadTest, OneRequestAndOneRefillToTheMagazineSizeForTwoQuickSwipes) {
  Empty(kViper9);
  ASSERT_TRUE(Swipe());
  EXPECT_EQ(provider->Count("ShowInterstitial"), 1);
  ASSERT_TRUE(Swipe());
  EXPECT_EQ(provider->Count("ShowInterstitial"), 1);
  EXPECT_EQ(Dialog()->BulletsLeft(), 0);

  gunsim::AdsManager::ExecuteInterstitialCallback(true);
  Step();
  EXPECT_EQ(Dialog()->BulletsLeft(), 15);
  EXPECT_EQ(RowIcons(), 15u);
  EXPECT_FALSE(ReloadShown());
  EXPECT_EQ(Refills(), 1);
  EXPECT_EQ(Plays("reload"), 1);

  // The next empty magazine asks again.
  while (Dialog()->WasShot()) Gun()->ShootGun();
  Step();
  ASSERT_TRUE(Swipe());
  EXPECT_EQ(provider->Count("ShowInterstitial"), 2);
}

TEST_F(ModeOneReloadTest, ARefusedInterstitialStillRefills) {
  gunsim::AdsManager::Instance()->isForcedAdEnabled = false;  // every interstitial is refused
  Empty(kLongbowSr);
  ASSERT_TRUE(Swipe());
  EXPECT_EQ(provider->Count("ShowInterstitial"), 0);
  Step();
  EXPECT_EQ(Dialog()->BulletsLeft(), 5);
  EXPECT_EQ(RowIcons(), 5u);
  EXPECT_EQ(Refills(), 1);
}

TEST_F(ModeOneReloadTest, AnOutcomeAfterBackRefillsNothingAndTheNextGunStartsFull) {
  Empty(kViper9);
  ASSERT_TRUE(Swipe());
  Manager()->OnHome();
  Step(30);
  gunsim::AdsManager::ExecuteInterstitialCallback(false);
  Step(2);
  EXPECT_EQ(Refills(), 0);
  Play(kLongbowSr);
  EXPECT_EQ(Dialog()->BulletsLeft(), 5);
  EXPECT_EQ(RowIcons(), 5u);
}

TEST_F(ModeOneReloadTest, WithoutAnAdsManagerTheSwipeRefillsAtOnce) {
  engine::destroy(gunsim::AdsManager::Instance());
  Step();
  Empty(kViper9);
  ASSERT_TRUE(Swipe());
  EXPECT_EQ(Dialog()->BulletsLeft(), 15);
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, gunsim::SwipeDetecion::kNoAdsManager));
}

}  // namespace
}  // namespace game_shooting_testing
