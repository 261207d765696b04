// The torch controller: its set-up from the camera service, the torch switch and its log line, a phone
// without cameras, a refused torch, and the torch switched off when the controller goes while lit.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/device/permission_service.h"
#include "engine/device/phone_camera_service.h"
#include "game/mode1/flash_controller.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

// Switches a scripted phone torch through the controller and reads back the torch state, the calls
// made and the log. The controller is set up in its first frame, which Make already steps, so the
// camera ids and the service's presence have to be set before Make. A failure of the torch itself
// is set afterwards, so that only the switch meets it.
class FlashControllerTest : public testing_support::AppFixture {
 protected:
  FlashController* Make() {
    auto* torch = engine::createObject("GameManager")->addComponent<FlashController>();
    Step();  // its first frame
    return torch;
  }
  static engine::PhoneCameraService& Camera() { return engine::PhoneCameraService::current(); }
};

TEST_F(FlashControllerTest, SwitchesTheFirstCamerasTorchAndLogsIt) {
  FlashController* torch = Make();
  EXPECT_EQ(torch->cameraId, "0");
  torch->ToggleFlash(true);
  EXPECT_TRUE(Camera().torchMode("0"));
  EXPECT_TRUE(log().contains("Flash toggled: True" + Camera().toString() + "0"));
  torch->ToggleFlash(false);
  EXPECT_FALSE(Camera().torchMode("0"));
  EXPECT_TRUE(log().contains("Flash toggled: False" + Camera().toString() + "0"));
}

TEST_F(FlashControllerTest, AsksForTheCameraPermissionOnlyWithoutIt) {
  auto& permissions = engine::PermissionService::current();
  Make();
  EXPECT_EQ(permissions.requests().size(), 1u);
  // The request list keeps counting over both controllers, so a size still at 1 shows that the
  // second one did not ask.
  permissions.setGranted(engine::PermissionService::kCamera, true);
  Make();
  EXPECT_EQ(permissions.requests().size(), 1u);
}

TEST_F(FlashControllerTest, WithoutACameraNothingIsCalledOrLogged) {
  struct Case {
    bool service;
    std::vector<std::string> ids;
  };
  // First no service although an id is set, then a service that lists no cameras: both must leave
  // the controller without a torch to call.
  for (const Case& c : {Case{false, {"0"}}, Case{true, {}}}) {
    Camera().setAvailable(c.service);
    Camera().setCameraIds(c.ids, {});
    // Counted before Make, so the set-up has to stay as silent as the two switches.
    const size_t lines = log().lines().size();
    FlashController* torch = Make();
    torch->ToggleFlash(true);
    torch->ToggleFlash(false);
    EXPECT_TRUE(Camera().torchCalls().empty());
    EXPECT_EQ(log().lines().size(), lines);
  }
}

TEST_F(FlashControllerTest, ARefusedTorchIsLoggedAndThrowsNothing) {
  FlashController* torch = Make();
  Camera().setTorchFailure("CAMERA_IN_USE");
  EXPECT_NO_THROW(torch->ToggleFlash(true));
  EXPECT_FALSE(torch->TorchLit());
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "Flash toggle failed: CAMERA_IN_USE"));
}

TEST_F(FlashControllerTest, TheTorchGoesOffWhenTheControllerGoesWhileLit) {
  FlashController* torch = Make();
  torch->ToggleFlash(true);
  // The controller is destroyed without ToggleFlash(false) first, so switching the torch off is
  // left to its own clean-up.
  engine::destroy(&torch->object());
  Step();
  EXPECT_FALSE(Camera().torchMode("0"));
}

}  // namespace
}  // namespace gunsim
