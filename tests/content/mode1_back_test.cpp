// Back to home: the gun, its burst and its callbacks are gone, the home screen shows, and a tile tapped
// at once starts with a full magazine.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/content/game_shooting_fixture.h"

namespace game_shooting_testing {
namespace {

class ModeOneBackTest : public GameShootingFixture {};

TEST_F(ModeOneBackTest, BackLeavesNoGunNoRoutineAndNoCallbackThatReachesIt) {
  Play(kMarauderAr);
  Dialog()->OnBurstMode();
  Fire();  // a burst under way, a torch blink running
  engine::Ref<gunsim::GunAnimation> gun = Gun();
  ASSERT_TRUE(gun);
  ui().Tap(std::string(kDialogPath) + "/Content/TopBar/BtnBack");
  EXPECT_FALSE(gun);
  EXPECT_EQ(GunsPlaced(), 0u);
  EXPECT_TRUE(engine::find("HomeCanvas")->activeSelf());
  EXPECT_FALSE(gunsim::UIIngameShooting::IsOpen());
  EXPECT_FALSE(ReloadShown());
  EXPECT_EQ(Manager()->accelerometerInput->_gun, nullptr);
  const int shots = Shots(kMarauderAr);
  Advance(3);
  EXPECT_EQ(Shots(kMarauderAr), shots);
  EXPECT_EQ(Dialog(), nullptr);  // closed and destroyed after its pop-out
  EXPECT_FALSE(engine::PhoneCameraService::current().torchMode("0"));
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

TEST_F(ModeOneBackTest, ATileTappedDuringThePopOutStartsWithAFullMagazine) {
  Play(kViper9);
  for (int i = 0; i < 5; ++i) Gun()->ShootGun();
  Manager()->OnHome();
  Step(3);
  Manager()->LoadGunShooting(kLongbowSr);
  Step(30);
  ASSERT_TRUE(gunsim::UIIngameShooting::IsOpen());
  EXPECT_EQ(GunsPlaced(), 1u);
  EXPECT_EQ(Dialog()->BulletsLeft(), 5);
  EXPECT_EQ(RowIcons(), 5u);
  Advance(1);
  EXPECT_TRUE(gunsim::UIIngameShooting::IsOpen());
}

TEST_F(ModeOneBackTest, ASecondGunReplacesTheFirst) {
  Play(kViper9);
  Manager()->LoadGunShooting(kMarauderAr);
  Step();
  EXPECT_EQ(GunsPlaced(), 1u);
  EXPECT_EQ(Dialog()->BulletsLeft(), 30);
}

}  // namespace
}  // namespace game_shooting_testing
