// The camera feed display: the permission request, the landscape turn, the back camera, the wait for
// its picture and the centred square window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/device/camera_device_service.h"
#include "engine/device/permission_service.h"
#include "engine/device/screen_service.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/camera_feed/front_camera_feed_display.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::CameraDevice;
using engine::PermissionService;
using engine::ScreenOrientation;
using gunsim::FrontCameraFeedDisplay;

// Plays the feed display through its start-up frame by frame and checks what reaches the raw
// image. The permission, screen and camera services are scripted by the tests, mostly before the
// display's first frame, since that frame already asks for the permission and the turn. The
// display opens a camera once the screen reports landscape-left, waits at least thirty frames and
// for a real picture, and then hands its texture and crop window to the image. The fixture keeps
// the image of the latest display made.
class CameraFeedTest : public testing_support::AppFixture {
 protected:
  // Makes the display on a raw image; its first frame runs in the next Step.
  FrontCameraFeedDisplay* MakeDisplay() {
    engine::SceneObject* object = engine::createObject("Feed");
    engine::RectTransform::ensure(*object);
    image = object->addComponent<engine::RawImage>();
    auto* display = object->addComponent<FrontCameraFeedDisplay>();
    display->rawImage = image;
    return display;
  }
  // Steps until the screen reports landscape-left (the turn is scripted to take 3 frames).
  void StepUntilTurned() {
    // The limit of ten frames ends the loop even if the turn never comes, so that case shows up as
    // a failed check in the test and not as a hang. Nothing is stepped when the screen is already
    // landscape-left.
    for (int i = 0;
         i < 10 && engine::ScreenService::current().orientation() != ScreenOrientation::LandscapeLeft; ++i)
      Step();
  }
  engine::RawImage* image = nullptr;
};

TEST(CentredSquareWindow, CropsTheLongerSide) {
  struct Case {
    int w, h;
    engine::Rect window;
  };
  // For 1280 x 720 the square takes 720 / 1280 = 0.5625 of the width, and the rest is split
  // evenly: (1 - 0.5625) / 2 = 0.21875 on each side. A 0 x 0 picture must give the full window,
  // not the result of a division by zero.
  for (const Case& c : std::vector<Case>{{1280, 720, {0.21875f, 0, 0.5625f, 1}},
                                         {720, 1280, {0, 0.21875f, 1, 0.5625f}},
                                         {640, 640, {0, 0, 1, 1}},
                                         {0, 0, {0, 0, 1, 1}}}) {
    engine::Rect r = gunsim::CentredSquareWindow(c.w, c.h);
    EXPECT_FLOAT_EQ(r.x, c.window.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.y, c.window.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.width, c.window.width) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.height, c.window.height) << c.w << "x" << c.h;
  }
}

TEST_F(CameraFeedTest, AsksForThePermissionTurnsToLandscapeAndShowsTheBackCameraAsASquare) {
  // The front camera comes first, so taking device 0 would fail, and the second back camera shows
  // that the search stops at the first match. The 40 frames of "main" exceed the thirty-frame
  // wait, so here the picture decides when the feed starts. Its size of 0 x 0 leaves the picture
  // at the requested 1280 x 720.
  engine::CameraDeviceService::current().setDevices(
      {{"selfie", true, 0, 0, 1}, {"main", false, 0, 0, 40}, {"wide", false, 0, 0, 1}});
  auto* display = MakeDisplay();
  Step();
  EXPECT_EQ(PermissionService::current().requests(), std::vector<std::string>{"android.permission.CAMERA"});
  ASSERT_FALSE(engine::ScreenService::current().orientationRequests().empty());
  EXPECT_EQ(engine::ScreenService::current().orientationRequests().front(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(display->texture(), nullptr) << "the camera waits for the turn";

  StepUntilTurned();
  ASSERT_NE(display->texture(), nullptr);
  EXPECT_EQ(display->texture()->deviceName(), "main") << "the first camera that does not face the user";
  EXPECT_EQ(display->texture()->requestedWidth(), 1280);
  EXPECT_EQ(display->texture()->requestedHeight(), 720);
  EXPECT_EQ(display->texture()->width(), 16) << "16 x 16 before the first picture";
  EXPECT_EQ(display->texture()->height(), 16);

  // 38 frames after the opening are still short of the picture; the 3 steps further down bring the
  // total to 41, enough for it to arrive and for the display to notice it.
  Step(38);
  EXPECT_EQ(display->texture()->width(), 16) << "the first picture takes 40 frames";
  EXPECT_FALSE(display->initialized());
  EXPECT_EQ(image->texture(), nullptr);

  Step(3);
  EXPECT_EQ(display->texture()->width(), 1280);
  EXPECT_TRUE(display->initialized());
  EXPECT_EQ(image->texture(), display->texture());
  EXPECT_FLOAT_EQ(image->uvRect().x, 0.21875f);
  EXPECT_FLOAT_EQ(image->uvRect().width, 0.5625f);
  EXPECT_FLOAT_EQ(image->uvRect().height, 1);
  EXPECT_TRUE(
      log().contains(engine::LogLevel::Info, "ktra uvRect: (x:0.22, y:0.00, width:0.56, height:1.00)"));
  EXPECT_EQ(engine::ScreenService::current().orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(CameraFeedTest, APortraitPictureIsCroppedTopAndBottom) {
  PermissionService::current().setGranted(PermissionService::kCamera, true);
  // A device with a size of its own delivers that size whatever was requested, which is how a
  // portrait picture gets here. It is ready after 1 frame, so the 31 steps below are spent on the
  // thirty-frame wait.
  engine::CameraDeviceService::current().setDevices({{"main", false, 720, 1280, 1}});
  auto* display = MakeDisplay();
  Step();
  StepUntilTurned();
  Step(31);
  ASSERT_TRUE(display->initialized());
  EXPECT_FLOAT_EQ(image->uvRect().x, 0);
  EXPECT_FLOAT_EQ(image->uvRect().y, 0.21875f);
  EXPECT_FLOAT_EQ(image->uvRect().width, 1);
  EXPECT_FLOAT_EQ(image->uvRect().height, 0.5625f);
  EXPECT_TRUE(PermissionService::current().requests().empty()) << "a granted permission is not asked again";
}

TEST_F(CameraFeedTest, APictureThatArrivesAtOnceIsStillShownOnlyAfterThirtyFrames) {
  PermissionService::current().setGranted(PermissionService::kCamera, true);
  engine::ScreenService::current().setOrientationDelayFrames(0);
  engine::CameraDeviceService::current().setDevices({{"main", false, 0, 0, 1}});
  auto* display = MakeDisplay();
  Step();  // first frame: the turn is reported at once, the camera opens in this frame
  ASSERT_NE(display->texture(), nullptr);
  Step(29);
  EXPECT_EQ(display->texture()->width(), 1280);
  EXPECT_FALSE(display->initialized()) << "29 frames after the start";
  Step();
  EXPECT_TRUE(display->initialized()) << "30 frames after the start";
}

TEST_F(CameraFeedTest, WithoutABackCameraTheErrorLineIsWrittenAndNothingShown) {
  PermissionService::current().setGranted(PermissionService::kCamera, true);
  for (const std::vector<CameraDevice>& devices :
       {std::vector<CameraDevice>{{"selfie", true}, {"selfie 2", true}}, std::vector<CameraDevice>{},
        std::vector<CameraDevice>{{"", false}, {"main", false}}}) {
    // Each pass clears the log so that the count of exactly 1 belongs to its own device list. A
    // display that tried again every frame would write the line many times within the 40 steps.
    log().clear();
    engine::CameraDeviceService::current().setDevices(devices);
    auto* display = MakeDisplay();
    Step();
    StepUntilTurned();
    Step(40);
    EXPECT_EQ(log().count("Không tìm thấy camera sau!"), 1) << devices.size() << " devices";
    EXPECT_EQ(display->texture(), nullptr);
    EXPECT_EQ(image->texture(), nullptr);
    engine::destroy(&display->object());
    // Back to portrait, so that the next display has to wait for a turn again; otherwise
    // StepUntilTurned would return at once in the later passes.
    engine::ScreenService::current().turnDevice(ScreenOrientation::Portrait);
    Step();
  }
}

TEST_F(CameraFeedTest, ARefusedPermissionLeavesTheFeedWaitingBlank) {
  PermissionService::current().setAnswer(PermissionService::kCamera, false);
  auto* display = MakeDisplay();
  Step();
  StepUntilTurned();
  Step(120);
  ASSERT_NE(display->texture(), nullptr) << "the answer is not awaited: the camera opens anyway";
  EXPECT_EQ(display->texture()->width(), 16) << "a refused camera delivers no picture";
  EXPECT_FALSE(display->initialized());
  EXPECT_EQ(image->texture(), nullptr);
  EXPECT_FALSE(log().contains(engine::LogLevel::Error, "Không tìm thấy camera sau!"));
}

TEST_F(CameraFeedTest, DestroyedWhileWaitingOrShowingLeavesNothingBehind) {
  PermissionService::current().setGranted(PermissionService::kCamera, true);
  auto* waiting = MakeDisplay();
  Step();
  StepUntilTurned();
  ASSERT_NE(waiting->texture(), nullptr);
  engine::destroy(&waiting->object());
  Step(40);  // its wait must not resume

  auto* showing = MakeDisplay();
  engine::RawImage* shown = image;
  Step(40);
  ASSERT_TRUE(showing->initialized());
  // Taken while the image still lives. The reference turns false once the texture is destroyed,
  // which a raw pointer could not tell.
  engine::Ref<engine::Texture> camera(shown->texture());
  engine::destroy(&showing->object());
  Step(2);
  EXPECT_FALSE(camera) << "the camera texture goes with the display";
}

}  // namespace
