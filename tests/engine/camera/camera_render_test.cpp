// Drawing a camera on demand into its target texture: through an installed renderer, or the headless
// fallback that clears the camera's rectangle to its background colour.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_render_service.h"
#include "engine/core/scene_object.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::Camera;
using engine::CameraRenderService;
using engine::Color;
using engine::Texture;

// Records what it was asked to draw, and marks the first pixel so the draw is visible.
class RecordingRenderer : public engine::CameraRenderer {
 public:
  struct Call {
    const Camera* camera;
    Texture* target;
    int cameraPixelWidth;
  };
  std::vector<Call> calls;
  void render(const Camera& camera, Texture& target) override {
    calls.push_back({&camera, &target, camera.pixelWidth()});
    target.setPixel(0, 0, Color{0, 1, 0, 1});
  }
};

class CameraRenderTest : public testing_support::AppFixture {
 protected:
  Camera* makeCamera(Color background) {
    auto* c = world().createObject("Camera")->addComponent<Camera>();
    c->setBackgroundColor(background);
    return c;
  }
  CameraRenderService& service() { return app().service<CameraRenderService>(); }
};

TEST_F(CameraRenderTest, WithoutATargetNothingIsDrawn) {
  Camera* cam = makeCamera(Color{1, 0, 0, 1});
  EXPECT_FALSE(cam->render());
  EXPECT_EQ(service().renderCount(), 0);
  // A target that is gone counts as none.
  {
    Texture gone(4, 4);
    cam->setTargetTexture(&gone);
  }
  EXPECT_EQ(cam->targetTexture(), nullptr);
  EXPECT_FALSE(cam->render());
}

TEST_F(CameraRenderTest, TheFallbackClearsOnlyTheCameraRectangleToItsBackground) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  Camera* cam = makeCamera(red);
  Texture target(8, 6);
  target.fill(blue);
  // The right half of the lower half: columns 4..7, and (rows counting from the top) rows 3..5.
  cam->setRect({0.5f, 0, 0.5f, 0.5f});
  cam->setTargetTexture(&target);
  ASSERT_TRUE(cam->render());
  EXPECT_EQ(service().renderCount(), 1);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      bool inside = x >= 4 && y >= 3;
      EXPECT_EQ(target.getPixel(x, y).r, inside ? 1.f : 0.f) << x << "," << y;
      EXPECT_EQ(target.getPixel(x, y).b, inside ? 0.f : 1.f) << x << "," << y;
    }
}

TEST_F(CameraRenderTest, AnInstalledRendererDrawsUntilItIsRemoved) {
  auto renderer = std::make_shared<RecordingRenderer>();
  service().setRenderer(renderer);
  Camera* cam = makeCamera(Color{1, 0, 0, 1});
  const int screenWidth = cam->pixelWidth();
  Texture target(40, 30);
  cam->setTargetTexture(&target);
  ASSERT_TRUE(cam->render());
  ASSERT_EQ(renderer->calls.size(), 1u);
  EXPECT_EQ(renderer->calls[0].camera, cam);
  EXPECT_EQ(renderer->calls[0].target, &target);
  // While it draws into the texture the camera measures itself on it, not on the screen.
  EXPECT_EQ(renderer->calls[0].cameraPixelWidth, 40);
  EXPECT_EQ(target.getPixel(0, 0).g, 1.f);
  EXPECT_EQ(target.getPixel(5, 5).r, 0.f) << "the renderer drew, not the fallback";

  service().setRenderer(nullptr);
  ASSERT_TRUE(cam->render());
  EXPECT_EQ(renderer->calls.size(), 1u);
  EXPECT_EQ(target.getPixel(5, 5).r, 1.f);
  cam->setTargetTexture(nullptr);
  EXPECT_EQ(cam->pixelWidth(), screenWidth);
}

}  // namespace
