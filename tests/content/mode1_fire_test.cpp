// Mode 1's fire modes and magazine: single, burst and automatic fire, the bullet count against the row,
// the empty gun, the torch and the settings switches.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/device/vibration_service.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "tests/content/game_shooting_fixture.h"

namespace game_shooting_testing {
namespace {

// Each test starts a gun with Play, fires it by a press at the fire point or by calling ShootGun
// directly, and compares three counts: Shots, the dialog's bullets and the icons in the row.
// SelectMode taps a button inside the dialog, so it has to come after Play. Step moves by frames
// and Advance by seconds; the difference matters because icons leave at a frame's end while bursts
// and torch blinks run over time.
class ModeOneFireTest : public GameShootingFixture {
 protected:
  void SelectMode(const char* button) { ui().Tap(std::string(kDialogPath) + "/Content/Modes/" + button); }
};

TEST_F(ModeOneFireTest, AGunLoadsWithAFullRowAndTheDialogOpen) {
  Play(kMarauderAr);
  EXPECT_EQ(GunsPlaced(), 1u);
  EXPECT_FALSE(engine::find("HomeCanvas")->activeSelf());
  EXPECT_TRUE(gunsim::UIIngameShooting::IsOpen());
  EXPECT_EQ(Dialog()->BulletsLeft(), 30);
  EXPECT_EQ(RowIcons(), 30u);
  EXPECT_EQ(Manager()->xxxx, 30);
  EXPECT_FALSE(ReloadShown());
}

TEST_F(ModeOneFireTest, SingleFiresOncePerPressAndTheLastShotShowsTheReload) {
  Play(kViper9);
  // The size comes from the gun's own data, 15 for this one, so the loop follows a changed
  // magazine by itself.
  const int magazine = ModeOneGun(kViper9)._limitBulet;
  for (int i = 1; i <= magazine; ++i) {
    Fire();
    ASSERT_EQ(Shots(kViper9), i);
    ASSERT_EQ(Dialog()->BulletsLeft(), magazine - i);
    // Checked after every shot so that the reload object can't come early: with 15 bullets it
    // stays hidden for shots 1 to 14 and shows at 15.
    ASSERT_EQ(ReloadShown(), i == magazine) << "after shot " << i;
  }
  EXPECT_EQ(RowIcons(), 0u);
  // An empty gun only clicks: no shot, no torch, no bullet below 0.
  Advance(0.5);  // the last shot's blink
  // Taken only after the blink has ended, or its late calls would be counted against the empty
  // press.
  const size_t torch = TorchCalls();
  Fire();
  EXPECT_EQ(Shots(kViper9), magazine);
  EXPECT_EQ(Plays("empty_click"), 1);
  EXPECT_EQ(TorchCalls(), torch);
  EXPECT_EQ(Dialog()->BulletsLeft(), 0);
  EXPECT_TRUE(ReloadShown());
}

TEST_F(ModeOneFireTest, TwoShotsInOneFrameTakeTwoBulletsAndTwoIcons) {
  Play(kViper9);
  // Direct calls with no Step between them keep both shots in one frame.
  Gun()->ShootGun();
  Gun()->ShootGun();
  EXPECT_EQ(Dialog()->BulletsLeft(), 13);
  EXPECT_EQ(RowIcons(), 15u);  // icons go at the end of their frame
  Step();
  EXPECT_EQ(RowIcons(), 13u);
  // Thirteen bullets are left for twenty calls, so the last seven must change nothing and the
  // total stops at 15.
  for (int i = 0; i < 20; ++i) Gun()->ShootGun();
  EXPECT_EQ(Dialog()->BulletsLeft(), 0);
  EXPECT_EQ(Shots(kViper9), 15);
  Step();
  EXPECT_EQ(RowIcons(), 0u);
}

TEST_F(ModeOneFireTest, BurstFiresFiveShotsPointFourSecondsApartAndStopsAtAnEmptyRow) {
  Play(kViper9);
  SelectMode("BtnBurst");
  EXPECT_EQ(Manager()->_shootingMode, gunsim::ShootingMode::Burst);
  ui().PressAt(kFirePoint);
  EXPECT_EQ(Shots(kViper9), 1);
  ui().Release();
  // The second shot is due at 0.4 s: none yet at 0.36 s, there at 0.41 s. The release above
  // doesn't cut the burst short.
  Advance(0.36);
  EXPECT_EQ(Shots(kViper9), 1);
  Advance(0.05);
  EXPECT_EQ(Shots(kViper9), 2);
  // This reaches 1.71 s, past the fifth shot at 1.6 s (0, 0.4, 0.8, 1.2, 1.6). The further second
  // would show a sixth.
  Advance(1.3);
  EXPECT_EQ(Shots(kViper9), 5);
  Advance(1);
  EXPECT_EQ(Shots(kViper9), 5);

  // Seven bullets spent in single shots leave three: the burst fires three and finds the row empty.
  for (int i = 0; i < 7; ++i) Gun()->ShootGun();
  ASSERT_EQ(Dialog()->BulletsLeft(), 3);
  Fire();
  // Longer than the 1.6 s a full burst needs, so shots four and five would have had time to come.
  Advance(2.5);
  EXPECT_EQ(Shots(kViper9), 15);
  EXPECT_EQ(Dialog()->BulletsLeft(), 0);
}

TEST_F(ModeOneFireTest, AutomaticFiresWhileHeldEachTimeTheGunIsBackAtRest) {
  Play(kMarauderAr);
  SelectMode("BtnAuto");
  EXPECT_TRUE(Manager()->_isAutoShoot);
  ui().PressAt(kFirePoint);
  Step(59);  // one second held: shots at the press, after ~0.4 s and after ~0.8 s
  EXPECT_EQ(Shots(kMarauderAr), 3);
  ui().Release();
  Step(60);
  EXPECT_EQ(Shots(kMarauderAr), 3);

  // Back to single: the flag is cleared and holding fires only the press's shot.
  SelectMode("BtnSingle");
  EXPECT_FALSE(Manager()->_isAutoShoot);
  ui().PressAt(kFirePoint);
  Step(60);
  ui().Release();
  EXPECT_EQ(Shots(kMarauderAr), 4);
}

TEST_F(ModeOneFireTest, InAutomaticModeAPressOnAButtonFiresNothing) {
  Play(kMarauderAr);
  SelectMode("BtnAuto");
  ui().PressAt(*ui().screenCenterOf(std::string(kDialogPath) + "/Content/TopBar/BtnSetting"));
  // As long a hold as gives three shots when the press lands on the fire point.
  Step(60);
  ui().Release();
  EXPECT_EQ(Shots(kMarauderAr), 0);
}

TEST_F(ModeOneFireTest, TheMarkersShowTheModeAlsoInADialogOpenedAgain) {
  Play(kViper9);
  SelectMode("BtnShake");
  ui().Tap(std::string(kDialogPath) + "/Content/TopBar/BtnBack");
  // Lets the old dialog finish closing. The mode is kept by the manager, so the new dialog has to
  // read it there to light marker 3, the shake one.
  Step(30);
  Play(kViper9);
  ASSERT_EQ(Dialog()->_icon.size(), 4u);
  EXPECT_EQ(Manager()->_shootingMode, gunsim::ShootingMode::Shake);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Dialog()->_icon[i]->activeSelf(), i == 3) << i;
}

TEST_F(ModeOneFireTest, EachShotBlinksTheTorchTwiceOnRealTime) {
  Play(kViper9);
  Fire();
  // With scaled time stopped, the remaining three torch calls can come only if the blink waits on
  // real time.
  engine::Time::setTimeScale(0);  // a full-screen ad opening mid-blink
  Advance(0.5);
  const auto& calls = engine::PhoneCameraService::current().torchCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_TRUE(calls[0].enabled);
  EXPECT_FALSE(calls[1].enabled);
  EXPECT_TRUE(calls[2].enabled);
  EXPECT_FALSE(calls[3].enabled);
  EXPECT_FALSE(engine::PhoneCameraService::current().torchMode("0"));
}

TEST_F(ModeOneFireTest, TheSettingsSwitchesAreHonoured) {
  struct Case {
    bool flash, effect, haptic;
  };
  for (const Case c : {Case{true, true, true}, Case{false, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "flash " << c.flash << " effect " << c.effect << " haptic "
                                    << c.haptic);
    gunsim::DataPlayer& settings = gunsim::HelperManager::DataPlayer();
    settings.isFlash = c.flash;
    settings.isEffect = c.effect;
    settings.isHaptic = c.haptic;
    Play(kViper9);
    // Calls add up over the rounds of the loop, so each case compares with the counts taken just
    // before its shot.
    const size_t torch = TorchCalls();
    const int shots = Shots(kViper9);
    const size_t buzzes = engine::VibrationService::current().vibrations().size();
    Fire();
    Advance(0.5);
    EXPECT_EQ(Dialog()->BulletsLeft(), 14);
    EXPECT_EQ(TorchCalls() - torch, c.flash ? 4u : 0u);
    // With the effect off, Shots stays unchanged although the bullet count above fell from 15 to
    // 14, so Shots alone doesn't tell whether the gun fired.
    EXPECT_EQ(Shots(kViper9) - shots, c.effect ? 1 : 0);
    EXPECT_EQ(engine::VibrationService::current().vibrations().size() - buzzes, c.haptic ? 1u : 0u);
    Manager()->OnHome();
    Step(30);
  }
}

TEST_F(ModeOneFireTest, ARefusedTorchIsLoggedAndTheShotGoesOn) {
  // Set before the shot so that its first torch call already fails.
  engine::PhoneCameraService::current().setTorchFailure("CAMERA_IN_USE");
  Play(kViper9);
  Fire();
  EXPECT_EQ(Shots(kViper9), 1);
  EXPECT_EQ(Dialog()->BulletsLeft(), 14);
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "Flash toggle failed: CAMERA_IN_USE"));
}

}  // namespace
}  // namespace game_shooting_testing
