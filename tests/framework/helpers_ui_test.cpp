// The camera and interface helpers: the cached main camera, the pointer-over-UI test, canvas and world
// point conversions, and scrolling a list so that an item comes to the viewport's origin.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/helpers/helpers.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

using engine::Vec2;
using engine::Vec3;

// Builds small scenes of cameras, canvases and scroll lists, then compares the helpers' results
// with positions worked out by hand. The fixture's Make functions create objects in the running
// application, and the tests call Step or Advance where frames have to pass. Screen numbers rest
// on a 1080 x 1920 canvas, and list numbers on 2000 units of content behind an 800-unit viewport,
// which leaves 1200 to scroll. Positions are compared through a small tolerance because they are
// results of float arithmetic.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-2f);
  EXPECT_NEAR(a.y, b.y, 1e-2f);
  EXPECT_NEAR(a.z, b.z, 1e-2f);
}

class HelpersUiTest : public testing_support::AppFixture {
 protected:
  // An orthographic main camera 10 units in front of the origin, showing 10 units of height.
  engine::Camera* MakeMainCamera() {
    auto* object = engine::createObject("Main Camera");
    object->setTag(engine::kMainCameraTag);
    object->transform().setPosition({0, 0, -10});
    auto* camera = object->addComponent<engine::Camera>();
    camera->setOrthographic(true);
    // This is half the visible height, so 5 shows y from -5 to 5.
    camera->setOrthographicSize(5);
    return camera;
  }
  engine::Canvas* MakeCanvas() {
    auto* object = engine::createObject("Canvas");
    object->addComponent<engine::RectTransform>();
    object->addComponent<engine::CanvasScaler>();
    return object->addComponent<engine::Canvas>();
  }
  engine::RectTransform* MakeRect(engine::SceneObject* parent, const char* name, Vec2 anchor, Vec2 pivot,
                                  Vec2 position, Vec2 size) {
    auto* rect = engine::createObject(name, parent)->addComponent<engine::RectTransform>();
    // Both anchors are the same point, so the size delta set below is the rectangle's actual size
    // and not a difference from its parent's size.
    rect->setAnchors(anchor, anchor);
    rect->setPivot(pivot);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return rect;
  }

  // A vertical list: a 400 x 800 viewport at the top-left of the scroll view, a 400 x 2000 content
  // hanging from the viewport's top edge, and rows 100 high.
  struct List {
    engine::ScrollRect* scroll;
    engine::RectTransform* viewport;
    engine::RectTransform* content;
  };
  // Viewport and content share the top-left corner as anchor and pivot, so the content starts at
  // local position 0 and its y equals the distance scrolled down. The tests depend on this when
  // they expect y to be the row's depth.
  List MakeList() {
    engine::Canvas* canvas = MakeCanvas();
    const Vec2 topLeft{0, 1};
    auto* scrollRect = MakeRect(&canvas->object(), "Scroll", {0.5f, 0.5f}, topLeft, {0, 0}, {400, 800});
    auto* viewport = MakeRect(&scrollRect->object(), "Viewport", topLeft, topLeft, {0, 0}, {400, 800});
    auto* content = MakeRect(&viewport->object(), "Content", topLeft, topLeft, {0, 0}, {400, 2000});
    auto* scroll = scrollRect->object().addComponent<engine::ScrollRect>();
    scroll->setViewport(viewport);
    scroll->setContent(content);
    scroll->setHorizontal(false);
    return {scroll, viewport, content};
  }
  // Rows hang downwards, so y is negative: -900 puts the row's top edge 900 below the top of the
  // content.
  engine::RectTransform* AddRow(const List& list, const char* name, float y) {
    return MakeRect(&list.content->object(), name, {0, 1}, {0, 1}, {0, y}, {400, 100});
  }
};

TEST_F(HelpersUiTest, TheMainCameraIsCachedAndFoundAgainOnceGone) {
  // Finding nothing must not be remembered as the answer, since the camera created next has to be
  // found.
  EXPECT_EQ(Helpers::Camera(), nullptr);
  engine::Camera* first = MakeMainCamera();
  EXPECT_EQ(Helpers::Camera(), first);
  // The helper has the first camera cached at this point. After the destruction and one frame it
  // must notice that the camera is gone and search again instead of returning the old pointer.
  engine::destroy(&first->object());
  Step();
  engine::Camera* second = MakeMainCamera();
  EXPECT_EQ(Helpers::Camera(), second);
}

TEST_F(HelpersUiTest, PointerOverUiLooksAtTheCurrentPointerPosition) {
  EXPECT_FALSE(Helpers::isOverUI());  // no UI at all
  engine::Canvas* canvas = MakeCanvas();
  MakeRect(&canvas->object(), "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200})
      ->object()
      .addComponent<engine::Image>();
  auto& input = app().service<engine::Input>();
  // The button is 200 x 200 around the canvas centre, covering x 440 to 640 and y 860 to 1060. The
  // press at (540, 960) is inside, and the later move to (100, 100) is outside.
  input.pressFinger(0, {540, 960});
  Step();
  EXPECT_TRUE(Helpers::isOverUI());
  input.moveFinger(0, {100, 100});
  Step();
  EXPECT_FALSE(Helpers::isOverUI());
  // The finger goes back inside the button and is lifted before the next frame, so no touch is
  // down when the helper is asked and only the pointer's last position can count.
  input.moveFinger(0, {600, 1000});
  input.releaseFinger(0);
  Step(2);
  EXPECT_TRUE(Helpers::isOverUI());  // the mouse hovering counts as well
}

TEST_F(HelpersUiTest, WorldPointsBecomeCanvasPointsFromItsCentre) {
  engine::Canvas* canvas = MakeCanvas();
  Step();
  // Without a camera there is nothing to project with.
  EXPECT_EQ(Helpers::WorldToCanvas(*canvas, {1, 1, 0}), Vec2(0, 0));
  EXPECT_TRUE(log().containsPrefix("[Helpers] WorldToCanvas: no camera"));

  MakeMainCamera();  // 5.625 x 10 units across a 1080 x 1920 canvas
  // Half the visible width, 2.8125, maps to half the canvas width, 540. In the last case -1.40625
  // is half of that again and gives -270, and -2.5 of 5 gives -480. Its depth of 3 changes
  // nothing, because an orthographic camera does not scale with distance.
  const std::pair<Vec3, Vec2> cases[] = {
      {{0, 0, 0}, {0, 0}}, {{2.8125f, 5, 0}, {540, 960}}, {{-1.40625f, -2.5f, 3}, {-270, -480}}};
  for (const auto& [world, expected] : cases) {
    const Vec2 point = Helpers::WorldToCanvas(*canvas, world);
    EXPECT_NEAR(point.x, expected.x, 0.05f);
    EXPECT_NEAR(point.y, expected.y, 0.05f);
  }
}

TEST_F(HelpersUiTest, ACanvasElementComesBackOntoItsOwnPlane) {
  engine::Camera* camera = MakeMainCamera();
  engine::Canvas* canvas = MakeCanvas();
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(camera);
  // The camera stands at z -10, so a distance of 10 puts the canvas plane at z 0.
  canvas->setPlaneDistance(10);
  auto* element = MakeRect(&canvas->object(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 200}, {50, 50});
  Step();
  // The first call leaves the choice of camera to the helper and the second passes it explicitly.
  // Both must give the element's own position.
  ExpectNear(Helpers::GetWoldPositionOfCanvasElement(*element), element->object().transform().position());
  ExpectNear(Helpers::GetWoldPositionOfCanvasElement(*element, camera),
             element->object().transform().position());

  // Seen by a camera that has the element behind it, the plane is never hit.
  auto* behind = engine::createObject("Behind")->addComponent<engine::Camera>();
  behind->object().transform().setPosition({0, 0, 10});
  EXPECT_EQ(Helpers::GetWoldPositionOfCanvasElement(*element, behind), Vec3(0, 0, 0));
}

TEST_F(HelpersUiTest, NoCameraAtAllGivesZeroAndOneWarning) {
  engine::Canvas* canvas = MakeCanvas();
  auto* element = MakeRect(&canvas->object(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 200}, {50, 50});
  EXPECT_EQ(Helpers::GetWoldPositionOfCanvasElement(*element), Vec3(0, 0, 0));
  EXPECT_EQ(Helpers::GetWoldPositionOfCanvasElement(*element), Vec3(0, 0, 0));
  // The count covers both calls above: the repeated one still returns zero but adds no second
  // warning.
  EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 1);
}

TEST_F(HelpersUiTest, AnItemIsBroughtToTheViewportOriginAtOnce) {
  List list = MakeList();
  auto* row = AddRow(list, "Row 9", -900);
  // The flag asks for an immediate move, so the duration of 0.5 plays no part and the position can
  // be checked without a frame passing.
  Helpers::BringChildIntoView(*row, *list.content, *list.viewport, *list.scroll, true, 0.5f);
  ExpectNear(list.content->localPosition(), {0, 900, 0});
  // 900 of the 1200 scrollable units are used, and the normalized position counts from the bottom:
  // 1 - 900 / 1200 = 0.25.
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.25f, 1e-3f);

  // An item too near the end to reach the top: the list stops at its end instead.
  auto* last = AddRow(list, "Row 19", -1900);
  // The row would need a scroll of 1900, but only 1200 is available, so the content stops there
  // and the normalized position is 0.
  Helpers::BringChildIntoView(*last, *list.content, *list.viewport, *list.scroll, true, 0.5f);
  ExpectNear(list.content->localPosition(), {0, 1200, 0});
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(HelpersUiTest, AnItemIsTweenedIntoViewAndANewRequestReplacesTheRunningOne) {
  List list = MakeList();
  auto* row5 = AddRow(list, "Row 5", -500);
  auto* row19 = AddRow(list, "Row 19", -1900);
  Helpers::BringChildIntoView(*row19, *list.content, *list.viewport, *list.scroll, false, 0.5f);
  ExpectNear(list.content->localPosition(), {0, 0, 0});  // nothing moves inside the call
  // The limits are checked in each frame, not just at the end, so a tween that overshoots the
  // list's range is caught. The 40 frames must cover the 0.5 second duration, since the final
  // position is compared right after the loop.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    const float normalized = list.scroll->verticalNormalizedPosition();
    EXPECT_GE(normalized, -1e-3f);
    EXPECT_LE(normalized, 1 + 1e-3f);
  }
  ExpectNear(list.content->localPosition(), {0, 1200, 0});

  Helpers::BringChildIntoView(*row19, *list.content, *list.viewport, *list.scroll, false, 1.0f);
  Advance(0.2);
  Helpers::BringChildIntoView(*row5, *list.content, *list.viewport, *list.scroll, false, 0.3f);
  // Runs past the end of both requests. Had the one-second move to row 19 gone on beside the new
  // one, it would have outlasted the 0.3 second move and left the content at 1200 instead of 500.
  Advance(1.5);
  ExpectNear(list.content->localPosition(), {0, 500, 0});
}

TEST_F(HelpersUiTest, AnInactiveListMovesAtOnce) {
  List list = MakeList();
  auto* row = AddRow(list, "Row 3", -300);
  list.content->object().setActive(false);
  // The call asks for a tween, but with the content inactive the position must already be final
  // when it returns; no frame passes before the check.
  Helpers::BringChildIntoView(*row, *list.content, *list.viewport, *list.scroll, false, 0.5f);
  ExpectNear(list.content->localPosition(), {0, 300, 0});
}

}  // namespace
}  // namespace gunsim
