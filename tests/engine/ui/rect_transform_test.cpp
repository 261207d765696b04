// UI rectangles: where anchors, pivots and sizes put an element on a 1080 x 1920 canvas, and how the
// rectangle and the Transform stay in step.
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectTransform;

// Adds nothing to UiFixture but a suite name. The tests compare worldCorners(), which runs from
// the bottom left clockwise: 0 bottom left, 1 top left, 2 top right, 3 bottom right. On the
// overlay canvases used in most tests, world units are screen pixels, so the expected numbers can
// be worked out by hand.
class RectTransformTest : public UiFixture {};

// With both anchors at one point, the lower-left corner is anchor * canvas size + position - pivot
// * size. For "centre, moved" that is 540 + 100 - 100 = 540 and 960 - 300 - 50 = 610.
TEST_F(RectTransformTest, AnchorsAndPivotsPlaceElementsWhereA1080x1920LayoutExpectsThem) {
  engine::Canvas* canvas = makeCanvas("Canvas");
  struct Case {
    const char* what;
    Vec2 anchor, pivot, position, size;
    Vec2 bottomLeft;  // expected screen position of the lower-left corner
  } cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}},
      {"centre, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -300}, {200, 100}, {540, 610}},
      {"top-left corner", {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 1790}},
      {"top-right corner", {1, 1}, {1, 1}, {-20, -30}, {200, 100}, {860, 1790}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {1080, 150}, {0, 0}},
      {"bottom-centre, pivot at bottom", {0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 80}, {390, 40}},
      {"top edge, pivot centred", {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {400, 200}, {340, 1720}},
  };
  for (const auto& c : cases) {
    RectTransform* r = makeRect(&canvas->object(), c.what, c.anchor, c.pivot, c.position, c.size);
    auto corners = r->worldCorners();
    expectNear(Vec2(corners[0].x, corners[0].y), c.bottomLeft);
    // The screen equals the reference resolution, so the scale is 1 and the opposite corner is
    // exactly one size away.
    expectNear(Vec2(corners[2].x, corners[2].y), c.bottomLeft + c.size);
    EXPECT_EQ(r->anchoredPosition(), c.position) << c.what;
  }
}

TEST_F(RectTransformTest, StretchedAnchorsSizeWithTheParentAndChildrenFollowAResize) {
  engine::Canvas* canvas = makeCanvas("Canvas");
  RectTransform* panel = makeRect(&canvas->object(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
  auto* fill = world().createObject("Fill", &panel->object())->addComponent<RectTransform>();
  // Anchors at opposite corners make the size the parent's size plus the size delta: 600 - 20 by
  // 400 - 20.
  fill->setAnchors({0, 0}, {1, 1});
  fill->setSizeDelta({-20, -20});  // 10 px inset on every side
  RectTransform* corner = makeRect(&panel->object(), "Corner", {1, 1}, {1, 1}, {0, 0}, {50, 50});

  EXPECT_EQ(fill->size(), Vec2(580, 380));
  expectNear(Vec2(corner->worldCorners()[2].x, corner->worldCorners()[2].y), {840, 1160});

  // No frame runs before the next checks, so sizes and corners have to follow the parent at once.
  // Fill's lower left becomes 540 - 400 + 10 = 150 and 960 - 300 + 10 = 670.
  panel->setSizeDelta({800, 600});
  EXPECT_EQ(fill->size(), Vec2(780, 580));
  expectNear(Vec2(fill->worldCorners()[0].x, fill->worldCorners()[0].y), {150, 670});
  {
    SCOPED_TRACE("a corner-anchored child stays in its corner");
    expectNear(Vec2(corner->worldCorners()[2].x, corner->worldCorners()[2].y), {940, 1260});
  }
  // The anchored position stays at the parent's centre, so the panel now extends from (540, 960)
  // to the right and up, and its top-right corner moves to (1340, 1560).
  panel->setPivot({0, 0});
  {
    SCOPED_TRACE("a new pivot keeps the pivot point where it was");
    expectNear(Vec2(panel->worldCorners()[0].x, panel->worldCorners()[0].y), {540, 960});
  }
  expectNear(Vec2(corner->worldCorners()[2].x, corner->worldCorners()[2].y), {1340, 1560});
}

// The bar is stretched across the top edge. offsetMin is measured from the lower-left anchor and
// offsetMax from the upper-right one, so the width is 1080 - 30 - 30 = 1020 and the height 0 -
// (-200) = 200.
TEST_F(RectTransformTest, OffsetsAndSizeAlongOneAxis) {
  engine::Canvas* canvas = makeCanvas("Canvas");
  auto* r = world().createObject("Bar", &canvas->object())->addComponent<RectTransform>();
  r->setAnchors({0, 1}, {1, 1});
  r->setPivot({0.5f, 1});
  r->setOffsetMin({30, -200});
  r->setOffsetMax({-30, 0});
  EXPECT_EQ(r->size(), Vec2(1020, 200));
  EXPECT_EQ(r->offsetMin(), Vec2(30, -200));
  EXPECT_EQ(r->offsetMax(), Vec2(-30, 0));
  // The vertical anchors coincide, so the height is set directly. With the pivot at the top, the
  // bar grows downwards only.
  r->setSizeWithCurrentAnchors(engine::Axis::Vertical, 350);
  EXPECT_EQ(r->size(), Vec2(1020, 350)) << "the width stays";
  auto corners = r->worldCorners();
  {
    SCOPED_TRACE("the top edge stays at the pivot");
    expectNear(Vec2(corners[1].x, corners[1].y), {30, 1920});
  }
}

TEST_F(RectTransformTest, LocalPositionWrittenToTheTransformBecomesTheAnchoredPosition) {
  engine::Canvas* canvas = makeCanvas("Canvas");
  RectTransform* r = makeRect(&canvas->object(), "Item", {0, 1}, {0, 1}, {10, -10}, {100, 100});
  Vec3 local = r->transform().localPosition();
  // The anchor does not move, so the step carries over unchanged: 10 + 5 = 15 and -10 - 7 = -17.
  r->transform().setLocalPosition(local + Vec3{5, -7, 0});  // as a tween of the local position would
  EXPECT_EQ(r->anchoredPosition(), Vec2(15, -17));
  // Re-parenting while keeping the place on screen keeps the corners where they were.
  RectTransform* other = makeRect(&canvas->object(), "Other", {1, 0}, {0.5f, 0.5f}, {-300, 400}, {200, 200});
  auto before = r->worldCorners();
  r->object().setParent(&other->object(), true);
  auto after = r->worldCorners();
  expectNear(before[0], after[0]);
  Vec2 ap = r->anchoredPosition();
  // Writing back the value just read must move nothing. It would if the anchored position still
  // referred to the old parent.
  r->setAnchoredPosition(ap);
  expectNear(r->worldCorners()[0], before[0]);
}

// Match 0 takes the width ratio, 1 the height ratio, and values between blend them geometrically.
// For 1440 x 1920 at 0.5 the ratios are 4/3 and 1, giving sqrt(4/3), about 1.155, where a plain
// average would give 1.167. The canvas size is the screen divided by the scale.
TEST_F(RectTransformTest, TheScalerMatchesWidthOrHeightOfTheReferenceResolution) {
  auto& screen = app().service<engine::ScreenMetrics>();
  engine::Canvas* canvas = makeCanvas("Canvas");
  auto* scaler = canvas->getComponent<engine::CanvasScaler>();
  struct Case {
    int w, h;
    float match;
    float scale;
    Vec2 size;
  } cases[] = {
      {1080, 1920, 0, 1, {1080, 1920}},
      {1080, 2340, 0, 1, {1080, 2340}},
      {720, 1280, 0, 2.f / 3, {1080, 1920}},
      {1080, 2400, 1, 1.25f, {864, 1920}},
      {2160, 3840, 0.5f, 2, {1080, 1920}},
      {1440, 1920, 0.5f, std::sqrt(4.f / 3), {1440 / std::sqrt(4.f / 3), 1920 / std::sqrt(4.f / 3)}},
  };
  for (const auto& c : cases) {
    screen.setSize(c.w, c.h);
    scaler->setMatchWidthOrHeight(c.match);
    // Applies the new screen size and match without running a frame; the scale and the corners are
    // read straight after.
    canvases().forceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
    expectNear(canvas->size(), c.size, 0.05f);
    auto corners = canvas->rectTransform().worldCorners();
    // Whatever the scale, the canvas's top-right corner lies at the screen's corner in pixels.
    expectNear(Vec2(corners[2].x, corners[2].y), {float(c.w), float(c.h)}, 0.05f);
  }
  scaler->setScaleMode(engine::ScaleMode::ConstantPixelSize);
  scaler->setScaleFactor(2);
  canvases().forceUpdateCanvases();
  expectNear(canvas->size(), {720, 960});  // the last screen, 1440 x 1920, at 2 pixels per unit
}

TEST_F(RectTransformTest, TheSafeAreaInCanvasUnits) {
  auto& screen = app().service<engine::ScreenMetrics>();
  screen.setSize(1080, 2400);
  screen.setSafeArea({0, 100, 1080, 2200});
  engine::Canvas* canvas = makeCanvas("Canvas");
  // Matching the height makes 2400 pixels 1920 units, so the safe area's 100, 2200 and 1080 pixels
  // become 80, 1760 and 864 units.
  canvas->getComponent<engine::CanvasScaler>()->setMatchWidthOrHeight(
      1);  // 1920 / 2400 = 0.8 units per pixel
  canvases().forceUpdateCanvases();
  engine::Rect safe = canvas->safeArea();
  EXPECT_NEAR(safe.y, 80, 1e-3f);
  EXPECT_NEAR(safe.height, 1760, 1e-3f);
  EXPECT_NEAR(safe.width, 864, 1e-3f);
}

TEST_F(RectTransformTest, ACameraCanvasFillsTheCameraViewAndScreenPointsFindItsRectangles) {
  auto* camObject = world().createObject("Main Camera");
  camObject->setTag(engine::kMainCameraTag);
  camObject->transform().setPosition({0, 0, -10});
  auto* cam = camObject->addComponent<engine::Camera>();
  cam->setOrthographic(true);
  engine::Canvas* canvas = makeCanvas("Canvas");
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(cam);
  canvas->setPlaneDistance(5);
  // Places the canvas in front of the camera, which has to happen before corners are read from it.
  canvases().forceUpdateCanvases();
  RectTransform* r = makeRect(&canvas->object(), "Panel", {0, 1}, {0, 1}, {0, 0}, {540, 960});
  auto corners = r->worldCorners();
  {
    SCOPED_TRACE("the top-left corner of the view, 5 in front of the camera");
    // The camera at z -10 plus the plane distance 5 gives z -5. Half the view's height is 5, so
    // half its width is 5 * 1080 / 1920 = 2.8125.
    expectNear(corners[1], {-2.8125f, 5, -5});
  }
  Vec3 s = cam->worldToScreenPoint(corners[3]);
  expectNear(Vec2(s.x, s.y), {540, 960});

  Vec2 local;
  ASSERT_TRUE(engine::RectTransformUtility::screenPointToLocalPointInRectangle(*r, {270, 1440}, cam, local));
  // Local points are measured from the pivot, here the top-left corner, in canvas units: 270 to
  // the right and 1920 - 1440 = 480 down.
  expectNear(local, {270, -480});
  EXPECT_TRUE(engine::RectTransformUtility::rectangleContainsScreenPoint(*r, {10, 1900}, cam));
  // The panel covers x 0..540, so 600 lies beside it.
  EXPECT_FALSE(engine::RectTransformUtility::rectangleContainsScreenPoint(*r, {600, 1900}, cam));
  EXPECT_EQ(topAt({100, 1800}), "") << "a rectangle without a graphic takes no hits";
}

}  // namespace
}  // namespace ui_test
