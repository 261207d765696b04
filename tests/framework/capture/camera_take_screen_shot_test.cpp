// Screenshot capture: real PNG files of the camera's picture at UpScale times its size, names made
// from the local time or given, names that would leave the folder refused, and the one-by-one run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/screen_metrics.h"
#include "engine/core/clock.h"
#include "engine/core/texture.h"
#include "engine/device/platform_folders.h"
#include "engine/render/png_encoder.h"
#include "framework/capture/camera_take_screen_shot.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::CameraTakeScreenShot;
namespace fs = std::filesystem;

// Takes screenshots with a real CameraTakeScreenShot and reads the files back from disk. The
// fixture fixes everything a picture depends on: a manual clock for the names, a 108 x 192 screen
// and a camera with a plain background. Bytes loads a file and PngSize reads its dimensions, so
// the tests can compare size, content and file name. Nothing moves the clock, so all time-based
// names within a test are equal.
std::vector<uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG file's header; (0, 0) when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::vector<uint8_t>& png) {
  static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type and 4 each of width
  // and height. The length is tested first, so nothing after it reads past the end.
  if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin()) ||
      std::string(png.begin() + 12, png.begin() + 16) != "IHDR")
    return {0, 0};
  // PNG stores numbers with the high byte first: 00 00 01 B0 is 256 + 176 = 432. The casts come
  // before the shifts because a byte shifted by 24 as a signed int could overflow.
  auto word = [&](size_t at) {
    return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
  };
  return {word(16), word(20)};
}

class Screenshots : public testing_support::AppFixture {
 protected:
  // The clock takes a UTC moment and an offset from it: 04:07:08 UTC plus 7200 s reads as 06:07:08
  // local time. A name made from UTC would therefore show the wrong hour.
  void configure(engine::AppConfig& config) override {
    // 2024-03-05 06:07:08 local time, UTC+2.
    clock = std::make_shared<engine::ManualWallClock>(
        engine::UtcTime{std::chrono::seconds{1709618828 - 7200}}, std::chrono::seconds{7200});
    config.wallClock = clock;
  }
  void SetUp() override {
    AppFixture::SetUp();
    // The saved pictures are four times this, 432 x 768, while a capture of the screen keeps 108 x
    // 192.
    engine::ScreenMetrics::current().setSize(108, 192);
    engine::SceneObject* eye = engine::createObject("Camera");
    camera = eye->addComponent<engine::Camera>();
    // With nothing else to draw, the picture is this one colour, so the expected image can simply
    // be filled with it.
    camera->setBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    tool = engine::createObject("Tool")->addComponent<CameraTakeScreenShot>();
    tool->cameraMain = camera;
  }
  fs::path desktop() const { return engine::PlatformFolders::current().desktopDirectory(); }

  std::shared_ptr<engine::ManualWallClock> clock;
  engine::Camera* camera = nullptr;
  CameraTakeScreenShot* tool = nullptr;
};

TEST_F(Screenshots, APictureIsARealPngOfUpScaleTimesTheCamerasSize) {
  const std::string path = tool->SaveScreenshot("shot.png");
  EXPECT_EQ(fs::path(path), desktop() / "shot.png");
  const std::vector<uint8_t> png = Bytes(path);
  EXPECT_EQ(PngSize(png), (std::pair<uint32_t, uint32_t>{432, 768}));
  engine::Texture expected(432, 768);
  expected.fill(camera->backgroundColor());
  // Both sides go through the same encoder, so equal pixels give equal bytes and a whole-file
  // comparison works.
  EXPECT_EQ(png, engine::encodePng(expected)) << "the camera's own picture";
  // The camera draws into a texture for the shot; left attached, it would keep the camera off the
  // screen.
  EXPECT_EQ(camera->targetTexture(), nullptr) << "back on the screen";
  const std::string persistent = tool->SaveScreenshotToPersistentData("kept.png");
  EXPECT_EQ(fs::path(persistent), dataDir() / "kept.png");
  EXPECT_TRUE(fs::exists(persistent));
}

TEST_F(Screenshots, NamesComeFromTheLocalTimeAndTwoInOneSecondShareOne) {
  const std::string first = tool->SaveScreenshot();
  EXPECT_EQ(fs::path(first).filename(), "SS-2024.03.05.06.07.08.png");
  // The clock has not moved, so the second picture gets the first one's name and replaces it,
  // leaving one file in the folder.
  const std::string second = tool->SaveScreenshot();
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::distance(fs::directory_iterator(desktop()), fs::directory_iterator()), 1);
  const std::string capture = tool->CaptureScreenshot();
  EXPECT_EQ(fs::path(capture).filename(), "SS-2024.03.05.06.07.08.png");
  // CaptureScreenshot returns the path before the file is written, so a frame must end before it
  // can be read.
  Step();
  EXPECT_EQ(PngSize(Bytes(capture)), (std::pair<uint32_t, uint32_t>{108, 192}))
      << "the screen, written at frame end";
}

TEST_F(Screenshots, NamesThatWouldLeaveTheFolderAreRefused) {
  // A step up, a subfolder, a backslash and a bare parent name: each is refused with an empty path
  // and one logged error, which makes the four counted below.
  for (const char* name : {"../escape.png", "sub/dir.png", "back\\slash.png", ".."}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(tool->SaveScreenshot(name), "");
  }
  EXPECT_FALSE(fs::exists(dataDir() / "escape.png"));
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 4);
  // Done after the count above, because the missing camera logs an error of its own.
  tool->cameraMain.reset();
  EXPECT_EQ(tool->SaveScreenshot("none.png"), "");
  EXPECT_TRUE(
      log().contains(engine::LogLevel::Error, "CameraTakeScreenShot: no camera to take the screenshot with"));
}

TEST_F(Screenshots, TheOneByOneRunShowsEachObjectAloneAndSavesIt) {
  std::vector<engine::SceneObject*> objects;
  for (const char* name : {"Pistol", "Rifle", "Shotgun"}) objects.push_back(engine::createObject(name));
  for (engine::SceneObject* object : objects) tool->gameObjects.emplace_back(object);
  // This only starts the run, which goes on over the following frames. Each file is named after
  // its object.
  tool->SaveAllScreenshot();
  Step(7);
  for (const char* name : {"Pistol.png", "Rifle.png", "Shotgun.png"})
    EXPECT_TRUE(fs::exists(desktop() / name)) << name;
  EXPECT_FALSE(objects[0]->activeSelf());
  EXPECT_FALSE(objects[1]->activeSelf());
  EXPECT_TRUE(objects[2]->activeSelf()) << "the last one stays shown";

  // The first run's folder is removed so that its absence afterwards proves that an empty list
  // writes nothing.
  fs::remove_all(desktop());
  tool->gameObjects.clear();
  tool->SaveAllScreenshot();
  Step(3);
  EXPECT_FALSE(fs::exists(desktop()));
}

}  // namespace
