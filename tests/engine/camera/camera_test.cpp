// Cameras: projections, conversions in both directions, the main camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/screen_metrics.h"
#include "engine/core/scene_object.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::Camera;
using engine::Vec3;

// Checks world, viewport and screen conversions against figures worked out by hand for a 1080 x
// 1920 screen, then how pixel rectangles, the main camera and the screen metrics follow their
// inputs. Points are compared through this helper, component by component within a tolerance. The
// third component of a screen or viewport point is the distance along the camera's view, not a
// pixel value.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public testing_support::AppFixture {
 protected:
  Camera* makeCamera(Vec3 at, bool ortho, std::string tag = "") {
    auto* o = world().createObject("Camera");
    o->setTag(std::move(tag));
    o->transform().setPosition(at);
    auto* c = o->addComponent<Camera>();
    c->setOrthographic(ortho);
    return c;
  }
};

TEST_F(CameraTest, OrthographicCameraMapsItsViewOntoThePortraitScreen) {
  Camera* cam = makeCamera({0, 0, -10}, true);
  cam->setOrthographicSize(5);
  // 1080 x 1920: half height 5 units, half width 5 * 0.5625 = 2.8125 units.
  expectNear(cam->worldToScreenPoint({0, 0, 0}), {540, 960, 10});
  expectNear(cam->worldToScreenPoint({2.8125f, 5, 0}), {1080, 1920, 10});
  // The camera stands at z = -10, so a point at z = 3 has depth 13; in an orthographic view that
  // depth does not move it on the screen.
  expectNear(cam->worldToScreenPoint({-2.8125f, -5, 3}), {0, 0, 13});
  // Height 2.5 is half of the half height 5, so it lands halfway between the centre 0.5 and the
  // top 1.
  expectNear(cam->worldToViewportPoint({0, 2.5f, 0}), {0.5f, 0.75f, 10});
  // Depth counts from the camera: -10 + 0.3 gives z = -9.7.
  expectNear(cam->screenToWorldPoint({1080, 0, 0.3f}), {2.8125f, -5, -9.7f});
  EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6f);
}

TEST_F(CameraTest, PerspectiveCameraWidensWithDistance) {
  Camera* cam = makeCamera({0, 0, 0}, false);
  cam->setFieldOfView(60);
  // The 60 degrees span the full vertical view, so at distance 10 the upper edge is 10 * tan(30),
  // about 5.77 units above the centre.
  float top = 10 * std::tan(30 * engine::kDegToRad);
  expectNear(cam->worldToViewportPoint({0, top, 10}), {0.5f, 1, 10});
  expectNear(cam->worldToViewportPoint({0, -top / 2, 10}), {0.5f, 0.25f, 10});
  // At twice the distance the half height doubles to 2 * top, and the aspect turns it into the
  // half width.
  expectNear(cam->viewportToWorldPoint({1, 0.5f, 20}), {2 * top * cam->aspect(), 0, 20});
  engine::Ray ray = cam->screenPointToRay({1080, 1920});
  Vec3 corner = cam->screenToWorldPoint({1080, 1920, 50});
  // Measuring from the ray's own origin keeps the check valid wherever along the line of sight the
  // ray begins.
  Vec3 toCorner = (corner - ray.origin).normalized();
  expectNear(ray.direction, toCorner);
}

TEST_F(CameraTest, ConversionsRoundTripForATurnedCamera) {
  for (bool ortho : {true, false}) {
    Camera* cam = makeCamera({3, -2, 7}, ortho);
    cam->transform().setEulerAngles({20, 135, 10});
    // The last point is 10 units along world z from the camera, whose forward after the turn has a
    // z of about -0.66. It therefore lies some 6.6 units behind the camera, and the round trip has
    // to hold for negative depth too.
    for (Vec3 p : {Vec3{1, 2, 3}, Vec3{-4, 0.5f, 9}, Vec3{3, -2, 17}}) {
      Vec3 s = cam->worldToScreenPoint(p);
      expectNear(cam->screenToWorldPoint(s), p, 2e-3f);
    }
  }
}

TEST_F(CameraTest, PixelRectFollowsTheViewportRectTheScreenAndATargetTexture) {
  Camera* cam = makeCamera({}, true);
  cam->setRect({0.5f, 0, 0.5f, 0.5f});
  engine::Rect r = cam->pixelRect();
  EXPECT_EQ(r, (engine::Rect{540, 0, 540, 960}));
  expectNear(cam->viewportToScreenPoint({0, 0, 1}), {540, 0, 1});
  app().service<engine::ScreenMetrics>().setSize(2400, 1080);
  // The viewport rectangle is a fraction, so the new screen size shows at once: 0.5 * 2400 = 1200.
  EXPECT_EQ(cam->pixelWidth(), 1200);
  engine::Texture target(256, 128);
  cam->setRect({0, 0, 1, 1});
  cam->setTargetTexture(&target);
  EXPECT_EQ(cam->pixelWidth(), 256);
  EXPECT_EQ(cam->pixelHeight(), 128);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstActiveEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  makeCamera({}, true);
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
  Camera* first = makeCamera({}, true, engine::kMainCameraTag);
  Camera* second = makeCamera({}, true, engine::kMainCameraTag);
  EXPECT_EQ(Camera::main(), first);
  first->setEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->object().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Only the untagged camera is left: the first is disabled and the second sits on an inactive
  // object.
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(CameraTest, ScreenMetricsSanitiseAndFollowASource) {
  auto& screen = app().service<engine::ScreenMetrics>();
  EXPECT_EQ(screen.width(), 1080);
  EXPECT_EQ(screen.height(), 1920);
  // Zero and negative sizes are both raised to 1, so neither dimension can reach zero.
  screen.setSize(0, -5);
  EXPECT_EQ(screen.width(), 1);
  EXPECT_EQ(screen.height(), 1);
  screen.setSize(1080, 2400);
  screen.setSafeArea({0, 100, 1080, 5000});
  // The safe area is cut to the screen: starting at 100 on a height of 2400, at most 2300 of the
  // requested 5000 remain.
  EXPECT_EQ(screen.safeArea(), (engine::Rect{0, 100, 1080, 2300}));
  screen.setSource([] { return engine::ScreenInfo{2400, 1080, {100, 0, 2200, 1080}}; });
  EXPECT_EQ(screen.width(), 2400);
  EXPECT_EQ(screen.safeArea(), (engine::Rect{100, 0, 2200, 1080}));
  // An empty source hands control back to the size set by hand earlier.
  screen.setSource({});
  EXPECT_EQ(screen.width(), 1080);
}

}  // namespace
