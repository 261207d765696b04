// Cameras drawn on demand into their target textures through the backend's renderer: the scene as
// the camera sees it at the target's size, only inside the camera's rectangle there, with the canvases
// drawn through that camera (and those canvases off the screen while their camera draws elsewhere).
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/camera.h"
#include "engine/camera/camera_render_service.h"
#include "engine/device/screen_service.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_sprite.h"
#include "tests/backend/backend_fixture.h"

namespace backend_test {
namespace {

const Color kRed = Color::rgba8(255, 0, 0), kBlue = Color::rgba8(0, 0, 255), kGreen = Color::rgba8(0, 160, 0),
            kMagenta = Color::rgba8(255, 0, 255), kYellow = Color::rgba8(255, 255, 0),
            kBlack = Color::black();

class CameraRenderTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    // A half-size screen, so a camera drawn at twice its size fills a 1080 x 1920 target.
    app().service<engine::ScreenService>().setPortraitSize(540, 960);
  }
  // An orthographic main camera 10 units in front of the origin, 10 units high.
  engine::Camera* makeCamera() {
    auto* eye = world().createObject("Main Camera");
    eye->setTag(engine::kMainCameraTag);
    eye->transform().setPosition({0, 0, -10});
    auto* camera = eye->addComponent<engine::Camera>();
    camera->setOrthographic(true);
    camera->setBackgroundColor(kGreen);
    return camera;
  }
  // A picture 2 units across at the origin: red on its top half, blue on its bottom half.
  void makePicture() {
    auto texture = std::make_shared<engine::Texture>(8, 8, "picture");
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) texture->setPixel(x, y, y < 4 ? kRed : kBlue);
    sprite_ = engine::createSprite(texture);
    auto* picture = world().createObject("Picture");
    picture->transform().setLocalScale({25, 25, 1});
    picture->addComponent<engine::SpriteRenderer>()->setSprite(sprite_.get());
  }
  // Draws the camera once into the target and points it back at the screen.
  void render(engine::Camera* camera, engine::RenderTarget& target) {
    camera->setTargetTexture(&target.colour());
    ASSERT_TRUE(camera->render());
    camera->setTargetTexture(nullptr);
  }

  std::shared_ptr<const engine::Sprite> sprite_;
};

TEST_F(CameraRenderTest, TheSceneIsDrawnIntoTheTargetAtItsSize) {
  engine::Camera* camera = makeCamera();
  makePicture();
  Step();
  const int w = camera->pixelWidth() * 2, h = camera->pixelHeight() * 2;
  ASSERT_EQ(w, 1080);
  engine::RenderTarget target(w, h, 32);
  render(camera, target);
  const engine::Texture& t = target.colour();
  // 2 units of a 10-unit view are 384 of 1920 pixels: the picture spans 348..732 across, 768..1152 down.
  EXPECT_TRUE(near(t.getPixel(540, 800), kRed));
  EXPECT_TRUE(near(t.getPixel(540, 1120), kBlue));
  EXPECT_TRUE(near(t.getPixel(360, 900), kRed));
  EXPECT_TRUE(near(t.getPixel(330, 960), kGreen));  // just outside: the camera's background
  EXPECT_TRUE(near(t.getPixel(20, 20), kGreen));
  EXPECT_EQ(t.getPixel(540, 800).a, 1.f);
  EXPECT_EQ(app().service<engine::CameraRenderService>().renderCount(), 1);
}

TEST_F(CameraRenderTest, OnlyTheCameraRectangleOnTheTargetIsDrawn) {
  engine::Camera* camera = makeCamera();
  makePicture();
  // The right half of the lower half of the target.
  camera->setRect({0.5f, 0, 0.5f, 0.5f});
  Step();
  engine::RenderTarget target(400, 600);
  target.clear(kMagenta);
  render(camera, target);
  const engine::Texture& t = target.colour();
  EXPECT_TRUE(near(t.getPixel(100, 100), kMagenta));
  EXPECT_TRUE(near(t.getPixel(100, 450), kMagenta));
  EXPECT_TRUE(near(t.getPixel(300, 150), kMagenta));
  EXPECT_TRUE(near(t.getPixel(199, 450), kMagenta));
  EXPECT_TRUE(near(t.getPixel(201, 301), kGreen));
  // The picture at the centre of the camera's 200 x 300 rectangle, a fifth of its height.
  EXPECT_TRUE(near(t.getPixel(300, 440), kRed));
  EXPECT_TRUE(near(t.getPixel(300, 460), kBlue));
}

TEST_F(CameraRenderTest, CanvasesDrawnThroughTheCameraGoWithItAndOverlaysStayOnTheScreen) {
  engine::Camera* camera = makeCamera();
  auto* cameraCanvas = makeCanvas("CameraCanvas");
  auto* canvas = cameraCanvas->getComponent<engine::Canvas>();
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(camera);
  makeImage(cameraCanvas, "Red", {100, 100, 200, 100}, kRed);
  makeImage(makeCanvas("Overlay"), "Yellow", {600, 100, 200, 100}, kYellow);
  Step();
  // On the half-size screen both show, at half their reference size.
  frame();
  EXPECT_TRUE(near(pixel(100, 960 - 75), kRed));
  EXPECT_TRUE(near(pixel(350, 960 - 75), kYellow));

  engine::RenderTarget target(1080, 1920);
  camera->setTargetTexture(&target.colour());
  ASSERT_TRUE(camera->render());
  const engine::Texture& t = target.colour();
  EXPECT_TRUE(near(t.getPixel(200, 1920 - 150), kRed));
  EXPECT_TRUE(near(t.getPixel(90, 1920 - 150), kGreen));
  EXPECT_TRUE(near(t.getPixel(700, 1920 - 150), kGreen)) << "an overlay canvas is not the camera's";
  // While the camera draws into the texture, its canvas is not on the screen.
  Step();
  frame();
  EXPECT_TRUE(near(pixel(100, 960 - 75), kBlack));
  EXPECT_TRUE(near(pixel(350, 960 - 75), kYellow));

  camera->setTargetTexture(nullptr);
  Step();
  frame();
  EXPECT_TRUE(near(pixel(100, 960 - 75), kRed));
  EXPECT_TRUE(near(pixel(40, 960 - 75), kGreen));
}

TEST_F(CameraRenderTest, WithoutThePresentationTheHeadlessFallbackDraws) {
  engine::Camera* camera = makeCamera();
  makePicture();
  Step();
  engine::RenderTarget target(100, 100);
  tearDownPresentation();
  render(camera, target);
  EXPECT_TRUE(near(target.colour().getPixel(50, 40), kGreen)) << "the background only";
}

}  // namespace
}  // namespace backend_test
