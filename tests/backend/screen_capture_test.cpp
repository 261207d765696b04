// The engine's screen captures without a window: the file holds the frame drawn off screen (the
// scene, its UI and the immediate-mode GUI), not the cameras' backgrounds alone.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/gui_behaviour.h"
#include "engine/ui/immediate_gui.h"
#include "tests/backend/backend_fixture.h"

namespace backend_test {
namespace {

const Color kRed = Color::rgba8(255, 0, 0), kBlue = Color::rgba8(0, 0, 255);

struct LabelGui : engine::GuiBehaviour {
  void onGui(engine::ImmediateGui& gui) override { gui.label({600, 100, 400, 60}, "Current Amunition 3/10"); }
};

using ScreenCaptureTest = BackendFixture;

TEST_F(ScreenCaptureTest, ACaptureWritesTheOffScreenFrame) {
  auto* eye = world().createObject("Main Camera");
  eye->setTag(engine::kMainCameraTag);
  eye->addComponent<engine::Camera>()->setBackgroundColor(kBlue);
  makeImage(makeCanvas(), "Red", {100, 100, 200, 100}, kRed);
  world().createObject("Gui")->addComponent<LabelGui>();
  Step(2);
  const auto file = dataDir() / "Desktop" / "SS-capture.png";
  engine::ScreenCapture::current().captureScreenshot(file);
  Step();
  auto shot = readPng(file);
  ASSERT_TRUE(shot);
  const engine::Texture& drawn = frame();
  EXPECT_EQ(differentPixels(*shot, drawn), 0);
  EXPECT_EQ(shot->width(), 1080);
  EXPECT_EQ(shot->height(), 1920);
  EXPECT_TRUE(near(shot->getPixel(200, 1920 - 150), kRed));
  EXPECT_TRUE(near(shot->getPixel(50, 50), kBlue));
  int label = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = 600; x < 1000; ++x) label += near(shot->getPixel(x, y), kBlue) ? 0 : 1;
  EXPECT_GT(label, 300) << "the GUI's label is in the capture";
}

}  // namespace
}  // namespace backend_test
