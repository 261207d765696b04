// Pictures of cameras and of the screen: a camera drawn into an enlarged render target, read back and
// encoded; screen captures written at the end of the frame; sprites made from whole textures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/camera/camera.h"
#include "engine/camera/screen_metrics.h"
#include "engine/core/scene_object.h"
#include "engine/render/png_encoder.h"
#include "engine/render/render_target.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture_ops.h"
#include "engine/render/texture_sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/png_decode.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;
using render_test::decodePng;
using render_test::readPngFile;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

class Capture : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // A small portrait screen keeps the pictures small.
    app().service<ScreenMetrics>().setSize(27, 48);
  }
  Camera* makeCamera(Color background, float depth = 0) {
    auto* c = world().createObject("Camera")->addComponent<Camera>();
    c->setBackgroundColor(background);
    c->setDepth(depth);
    return c;
  }
};

TEST_F(Capture, ACameraDrawnIntoAnEnlargedTargetIsReadBackAndEncoded) {
  Camera* cam = makeCamera(kRed);
  const int upScale = 4;
  const int w = cam->pixelWidth() * upScale, h = cam->pixelHeight() * upScale;
  ASSERT_EQ(w, 108);
  ASSERT_EQ(h, 192);
  Texture image(w, h);
  {
    auto target = std::make_unique<RenderTarget>(w, h, 32);
    cam->setTargetTexture(&target->colour());
    ASSERT_TRUE(cam->render());
    RenderTarget::setActive(target.get());
    ASSERT_TRUE(readPixels(image, {0, 0, float(w), float(h)}, 0, 0));
    cam->setTargetTexture(nullptr);
    RenderTarget::setActive(nullptr);
  }
  EXPECT_EQ(cam->pixelWidth(), 27) << "the camera is back on the screen";
  auto back = decodePng(encodePng(image));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 108);
  EXPECT_EQ(back->height(), 192);
  EXPECT_EQ(back->getPixel(0, 0), kRed);
  EXPECT_EQ(back->getPixel(107, 191), kRed);
}

TEST_F(Capture, AScreenCaptureIsWrittenAtTheEndOfTheFrame) {
  // Cameras on the screen in increasing depth: the deeper one's left half over the other's red; a
  // camera drawing into a texture is not part of the screen.
  makeCamera(kRed, 0);
  makeCamera(kBlue, 1)->setRect({0, 0, 0.5f, 1});
  Texture elsewhere(4, 4);
  makeCamera(Color{0, 1, 0, 1}, 5)->setTargetTexture(&elsewhere);

  auto& capture = ScreenCapture::current();
  const auto path = dataDir() / "shots" / "SS-1.png";
  capture.captureScreenshot(path);
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written inside the call";
  EXPECT_EQ(capture.pendingCount(), 1u);
  Step();
  EXPECT_EQ(capture.pendingCount(), 0u);
  auto picture = readPngFile(path);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 27);
  EXPECT_EQ(picture->height(), 48);
  EXPECT_EQ(picture->getPixel(0, 10), kBlue);
  EXPECT_EQ(picture->getPixel(26, 10), kRed);

  // A second capture under the same name replaces the file.
  world().findObjectsOfType<Camera>()[1]->setRect({0, 0, 1, 1});
  capture.captureScreenshot(path);
  Step();
  EXPECT_EQ(readPngFile(path)->getPixel(26, 10), kBlue);
}

TEST_F(Capture, AGrabberGivesTheScreenAndAFailedWriteIsLogged) {
  class Grabber : public ScreenGrabber {
   public:
    bool has = false;
    bool grab(Texture& out) override {
      if (!has) return false;
      out.resize(3, 2);
      out.fill(kBlue);
      return true;
    }
  };
  auto grabber = std::make_shared<Grabber>();
  auto& capture = ScreenCapture::current();
  capture.setGrabber(grabber);
  makeCamera(kRed);
  Texture screen;
  capture.grabScreen(screen);
  EXPECT_EQ(screen.width(), 27) << "a grabber without a picture falls back to the cameras";
  EXPECT_EQ(screen.getPixel(0, 0), kRed);
  grabber->has = true;
  capture.grabScreen(screen);
  EXPECT_EQ(screen.width(), 3);
  EXPECT_EQ(screen.getPixel(0, 0), kBlue);

  // A folder that cannot be made (a file is in its place): logged, and the frame goes on.
  std::filesystem::create_directories(dataDir());
  { std::ofstream(dataDir() / "blocker") << "x"; }
  capture.captureScreenshot(dataDir() / "blocker" / "shot.png");
  capture.captureScreenshot(dataDir() / "fine.png");
  Step();
  EXPECT_TRUE(log().containsPrefix("Screen capture to '" + (dataDir() / "blocker" / "shot.png").string() +
                                   "' failed: "));
  EXPECT_EQ(readPngFile(dataDir() / "fine.png")->width(), 3);
  Step();
  EXPECT_EQ(capture.pendingCount(), 0u);
}

TEST_F(Capture, ASpriteMadeFromAWholeTextureKeepsIt) {
  EXPECT_EQ(createSprite(nullptr), nullptr);
  auto texture = std::make_shared<Texture>(200, 100, "adImageTexture_200x100_Default");
  std::weak_ptr<Texture> watch = texture;
  auto sprite = createSprite(texture);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "adImageTexture_200x100_Default");
  EXPECT_EQ(sprite->width, 200);
  EXPECT_EQ(sprite->height, 100);
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_TRUE(sprite->file.empty());
  // Its rectangle is fixed when it is made.
  texture->resize(50, 25);
  EXPECT_EQ(sprite->width, 200);

  // An image showing it keeps the sprite, and so the texture, alive.
  auto* image = world().createObject("Picture")->addComponent<Image>();
  image->setSprite(sprite);
  sprite.reset();
  texture.reset();
  ASSERT_FALSE(watch.expired());
  ASSERT_TRUE(image->sprite() && image->sprite()->texture);
  EXPECT_EQ(image->sprite()->texture->width(), 50);
  image->setNativeSize();
  EXPECT_EQ(image->rectTransform().sizeDelta(), (Vec2{200, 100}));
  image->setSprite(static_cast<const Sprite*>(nullptr));
  EXPECT_TRUE(watch.expired());
}

}  // namespace
