// Reachability, device identifier, camera devices and textures, the torch and permissions.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/device/camera_device_service.h"
#include "engine/device/camera_texture.h"
#include "engine/device/device_info_service.h"
#include "engine/device/network_service.h"
#include "engine/device/permission_service.h"
#include "engine/device/phone_camera_service.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Drives the device services through an app and checks what a script would see of them. Tests set
// up simulated hardware or answers, run frames with Step, and read the result, because pictures
// and permission answers arrive during frames and not inside the call that asks for them. The
// camera tests join two services: a texture receives pictures only while it plays and the camera
// permission is granted. Restarting the app shows what survives in the data directory.
class Device : public testing_support::AppFixture {};

// Camera tests run with the camera permission granted, as after the player's yes.
class CameraDevices : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Granted before the test body runs, so the picture counts in these tests depend on the
    // device's delay alone.
    PermissionService::current().setGranted(PermissionService::kCamera, true);
  }
};

TEST_F(Device, ReachabilityNamesAndChanges) {
  // A fresh service reports the local network; the later names follow each change at once, with no
  // frame in between.
  auto& network = NetworkService::current();
  EXPECT_EQ(network.reachabilityName(), "ReachableViaLocalAreaNetwork");
  network.setReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(network.reachabilityName(), "ReachableViaCarrierDataNetwork");
  network.setReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(network.reachabilityName(), "NotReachable");
}

TEST_F(Device, IdentifierIsStablePerDataDirectory) {
  std::string first = DeviceInfoService::current().deviceUniqueIdentifier();
  ASSERT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  // The service is fetched anew after the restart, and the equal identifier shows that it was read
  // back from the data directory.
  restartApp();
  EXPECT_EQ(DeviceInfoService::current().deviceUniqueIdentifier(), first);

  // A damaged file is replaced by a fresh identifier.
  shutdownApp();
  // Written while the app is down, so the next start finds the damaged text. The temporary stream
  // closes at the end of this statement, which puts the whole text on disk before the restart.
  std::ofstream(dataDir() / DeviceInfoService::kIdentifierFile) << "not an id\n";
  restartApp();
  std::string fresh = DeviceInfoService::current().deviceUniqueIdentifier();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_NE(fresh, "not an id");
}

TEST_F(CameraDevices, CameraTextureIsSmallUntilItsFirstPictureArrives) {
  auto& cameras = CameraDeviceService::current();
  // The last number is the count of frames from play to the first picture: with 4, three steps
  // still show the placeholder and the fourth brings the picture.
  cameras.setDevices({{"back", false, 720, 1280, 4}, {"front", true}});
  // The size asked for is 1280 by 720, but the picture comes in the device's own 720 by 1280, so
  // code must read the size again after the first picture.
  CameraTexture texture("back", 1280, 720);
  EXPECT_EQ(texture.width(), 16);
  Step(5);
  EXPECT_EQ(texture.width(), 16) << "nothing arrives before play";
  texture.play();
  Step(3);
  EXPECT_EQ(texture.width(), 16);
  EXPECT_EQ(texture.height(), 16);
  Step();
  EXPECT_EQ(texture.width(), 720);
  EXPECT_EQ(texture.height(), 1280);
  // After the first picture one follows per frame, so two more steps make three.
  Step(2);
  EXPECT_EQ(texture.picturesReceived(), 3);
  texture.stop();
  Step(2);
  EXPECT_EQ(texture.picturesReceived(), 3);
  EXPECT_EQ(texture.width(), 720) << "the last picture stays";
}

TEST_F(CameraDevices, CameraThatNeverDeliversAndUnknownDevice) {
  // A delay of -1 means that no picture comes, however long the texture plays.
  CameraDeviceService::current().setDevices({{"dead", false, 0, 0, -1}});
  CameraTexture dead("dead", 1280, 720);
  CameraTexture missing("nowhere", 1280, 720);
  dead.play();
  // Playing an unknown device does not throw; it logs a warning and the texture keeps its 16-pixel
  // placeholder size.
  missing.play();
  Step(60);
  EXPECT_EQ(dead.width(), 16);
  EXPECT_EQ(missing.width(), 16);
  EXPECT_TRUE(log().contains(LogLevel::Warning, "camera device not found: nowhere"));
}

TEST_F(CameraDevices, CameraTextureDestroyedWhilePlaying) {
  CameraDeviceService::current().setDevices({{"Camera 0", false, 0, 0, 1}});
  CameraTexture kept("Camera 0", 64, 64);
  kept.play();
  {
    // Plays the same camera as the outer texture, so the service has two receivers until this
    // scope ends.
    CameraTexture texture("Camera 0", 64, 64);
    texture.play();
    Step();
  }
  // Read after the inner texture is gone, so the five frames below must add exactly five pictures
  // to the one that is left.
  const int before = kept.picturesReceived();
  // The service drops the destroyed texture without touching it and goes on serving the one that plays.
  Step(5);
  EXPECT_EQ(kept.picturesReceived(), before + 5);
}

TEST_F(Device, CameraPicturesWaitForTheCameraPermission) {
  auto& permissions = PermissionService::current();
  // A delay of 1 would bring a picture in the first frame, so the ten empty frames below are due
  // to the permission alone.
  CameraDeviceService::current().setDevices({{"back", false, 64, 32, 1}});
  CameraTexture texture("back", 1280, 720);
  texture.play();
  Step(10);
  EXPECT_EQ(texture.width(), 16) << "no picture without the permission";
  EXPECT_EQ(texture.picturesReceived(), 0);

  // With no delay the answer falls into the next frame, and the same frame already delivers a
  // picture.
  permissions.setAnswerDelayFrames(0);
  permissions.requestUserPermission(PermissionService::kCamera);
  Step();
  EXPECT_EQ(texture.width(), 64) << "the grant lets the pictures through from then on";
  EXPECT_EQ(texture.height(), 32);

  // The count stays at the one picture received between the grant and this line; the ten frames
  // spent waiting were not made up.
  permissions.setGranted(PermissionService::kCamera, false);
  Step(3);
  EXPECT_EQ(texture.picturesReceived(), 1) << "a withdrawn permission stops the pictures";
}

TEST_F(CameraDevices, EveryPictureMovesTheTestCard) {
  // With a delay of 1 each step brings a new picture, so two steps give pictures 0 and 1 of the
  // card.
  CameraDeviceService::current().setDevices({{"back", false, 140, 70, 1}});
  CameraTexture texture("back", 1280, 720);
  texture.play();
  Step();
  std::vector<uint8_t> first = texture.pixels();
  Step();
  EXPECT_NE(texture.pixels(), first) << "a live feed changes from picture to picture";
  for (int x : {0, 139})
    for (int y : {0, 69}) EXPECT_EQ(texture.getPixel(x, y).a, 1.f) << "opaque at " << x << "," << y;
  // At half height, x = 1 lies in the dark border and x = 10 is already past it.
  EXPECT_LT(texture.getPixel(1, 35).r, 0.1f) << "the dark frame inside the left edge";
  EXPECT_GT(texture.getPixel(10, 35).r + texture.getPixel(10, 35).g + texture.getPixel(10, 35).b, 0.5f)
      << "bars inside the frame";

  // Painting number 0 over the later picture must bring back the first one byte for byte, so the
  // card may not depend on time or on earlier contents.
  paintCameraTestCard(texture, 0);
  EXPECT_EQ(texture.pixels(), first) << "the card depends only on the picture's number";
}

TEST_F(Device, TorchCallsAreRecordedAndCanFail) {
  auto* torch = PhoneCameraService::getSystemService("camera");
  ASSERT_NE(torch, nullptr);
  // Other service names give null, so callers have to check the pointer.
  EXPECT_EQ(PhoneCameraService::getSystemService("vibrator"), nullptr);
  ASSERT_EQ(torch->cameraIdList(), (std::vector<std::string>{"0", "1"}));
  torch->setTorchMode("0", true);
  EXPECT_TRUE(torch->torchMode("0"));
  EXPECT_THROW(torch->setTorchMode("1", true), std::invalid_argument);  // no flash unit
  // Makes the following call throw with this text as its message.
  torch->setTorchFailure("CAMERA_IN_USE");
  try {
    torch->setTorchMode("0", false);
    FAIL() << "expected a failure";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "CAMERA_IN_USE");
  }
  EXPECT_TRUE(torch->torchMode("0")) << "a failed call changes nothing";
  // Failed calls are recorded too: switching on "0" succeeded, "1" was refused for want of a
  // flash, and switching off "0" hit the set failure.
  ASSERT_EQ(torch->torchCalls().size(), 3u);
  EXPECT_FALSE(torch->torchCalls()[0].failed);
  EXPECT_TRUE(torch->torchCalls()[1].failed);
  EXPECT_TRUE(torch->torchCalls()[2].failed);

  torch->setAvailable(false);
  EXPECT_EQ(PhoneCameraService::getSystemService("camera"), nullptr);
}

TEST_F(Device, PermissionRequestIsAnsweredFramesLater) {
  auto& permissions = PermissionService::current();
  EXPECT_FALSE(permissions.hasUserAuthorizedPermission(PermissionService::kCamera));
  // With a delay of 2 the first step still reads as not granted and the second brings the answer.
  permissions.setAnswerDelayFrames(2);
  permissions.requestUserPermission(PermissionService::kCamera);
  Step();
  EXPECT_FALSE(permissions.hasUserAuthorizedPermission(PermissionService::kCamera));
  Step();
  EXPECT_TRUE(permissions.hasUserAuthorizedPermission(PermissionService::kCamera));

  permissions.setAnswer("android.permission.RECORD_AUDIO", false);
  permissions.requestUserPermission("android.permission.RECORD_AUDIO");
  // Three frames are more than the delay of two, so the refusal has been given by now and is not
  // just pending.
  Step(3);
  EXPECT_FALSE(permissions.hasUserAuthorizedPermission("android.permission.RECORD_AUDIO"));
  EXPECT_EQ(permissions.requests().size(), 2u);
}

}  // namespace
