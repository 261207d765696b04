// The two scenes no other scene leads to, as they ship: the weapon-model sample's weapon finds its
// three spawn points and fires through its controls, and the camera feed shows the back camera.
#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/sample/camera_feed_scene.h"
#include "content/sample/weapon_sample_scene.h"
#include "engine/core/engine.h"
#include "engine/device/screen_service.h"
#include "engine/ui/raw_image.h"
#include "game/camera_feed/front_camera_feed_display.h"
#include "game/weapon_sample/spot_light.h"
#include "game/weapon_sample/weapon_ctrl.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace gunsim;

class SampleScenesTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    RegisterGameContent(app());
  }
};

TEST_F(SampleScenesTest, TheSampleWeaponHasItsSpawnPointsAndFires) {
  app().scenes().loadScene(sample::kWeaponSampleScene);
  Step(2);
  auto* weapon = engine::findObjectOfType<WeaponCtrl>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 0) << "all three spawn points are there";
  EXPECT_NE(engine::findObjectOfType<SpotLight>(), nullptr);
  EXPECT_TRUE(weapon->IsFocusEnabled());
  weapon->Reload();
  weapon->DoShoot();
  Advance(1.1);
  EXPECT_EQ(weapon->CurrentAmunition(), 29);
  EXPECT_NE(engine::find("SampleShot"), nullptr);
  EXPECT_NE(engine::find("Cartridge"), nullptr);
}

TEST_F(SampleScenesTest, TheCameraFeedShowsTheBackCameraInLandscape) {
  app().scenes().loadScene(sample::kCameraFeedScene);
  Step(45);
  auto* display = engine::findObjectOfType<FrontCameraFeedDisplay>();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->initialized());
  EXPECT_EQ(engine::ScreenService::current().orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(display->rawImage->texture(), display->texture());
}

}  // namespace
