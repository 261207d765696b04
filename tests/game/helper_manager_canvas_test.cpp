// The canvas helpers of HelperManager: canvas size, world points as canvas points, and scrolling a
// list along its own axis only.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/data/helper_manager.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

using engine::Vec2;
using engine::Vec3;

// Builds small canvases and lists by hand and compares the helpers' results with positions worked
// out from their layout. Rectangles made by MakeRect hang from the top left corner of their parent
// with y pointing up, so places further down have a negative y, and the content scrolls down as
// its own y grows. The list's content starts off zero on both axes, so that a move along the wrong
// axis would show.
class HelperManagerCanvasTest : public testing_support::AppFixture {
 protected:
  engine::Canvas* MakeCanvas() {
    auto* object = engine::createObject("Canvas");
    object->addComponent<engine::RectTransform>();
    object->addComponent<engine::CanvasScaler>();
    return object->addComponent<engine::Canvas>();
  }
  engine::RectTransform* MakeRect(engine::SceneObject* parent, const char* name, Vec2 position, Vec2 size) {
    auto* rect = engine::createObject(name, parent)->addComponent<engine::RectTransform>();
    rect->setAnchors({0, 1}, {0, 1});
    rect->setPivot({0, 1});
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return rect;
  }
  // A 400 x 400 viewport over a 2000 x 2000 content, scrollable both ways, with one item at (700, -900).
  struct List {
    engine::ScrollRect* scroll;
    engine::RectTransform* viewport;
    engine::RectTransform* content;
    engine::RectTransform* item;
  };
  List MakeList() {
    engine::Canvas* canvas = MakeCanvas();
    auto* scrollRect = MakeRect(&canvas->object(), "Scroll", {300, -300}, {400, 400});
    auto* viewport = MakeRect(&scrollRect->object(), "Viewport", {0, 0}, {400, 400});
    auto* content = MakeRect(&viewport->object(), "Content", {-100, 50}, {2000, 2000});
    auto* item = MakeRect(&content->object(), "Item", {700, -900}, {100, 100});
    auto* scroll = scrollRect->object().addComponent<engine::ScrollRect>();
    scroll->setViewport(viewport);
    scroll->setContent(content);
    return {scroll, viewport, content, item};
  }
};

TEST_F(HelperManagerCanvasTest, TheCanvasSizeIsItsRectangle) {
  engine::Canvas* canvas = MakeCanvas();
  Step();
  EXPECT_EQ(HelperManager::GetSizeOfCanvas(*canvas), Vec2(1080, 1920));
}

TEST_F(HelperManagerCanvasTest, WorldPointsBecomeLocalPointsOfTheCanvas) {
  engine::Canvas* canvas = MakeCanvas();
  Step();
  // The point lies off the origin, so the zero result comes from there being no camera and not
  // from the conversion.
  EXPECT_EQ(HelperManager::ConvertWorldToCanvasPoint(*canvas, {1, 2, 0}), Vec2(0, 0));  // no main camera

  auto* cameraObject = engine::createObject("Main Camera");
  cameraObject->setTag(engine::kMainCameraTag);
  cameraObject->transform().setPosition({0, 0, -10});
  auto* camera = cameraObject->addComponent<engine::Camera>();
  camera->setOrthographic(true);
  camera->setOrthographicSize(5);
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(camera);
  // Seen from z = -10, a distance of 10 puts the canvas plane at z = 0, where the tested world
  // points lie.
  canvas->setPlaneDistance(10);
  Step();
  // The camera's view is 5.625 x 10 units; the canvas 1080 x 1920 units around its centre.
  const std::pair<Vec3, Vec2> cases[] = {{{0, 0, 0}, {0, 0}}, {{1.40625f, -2.5f, 0}, {270, -480}}};
  // Ten world units fill 1920 canvas units, so one is worth 192: 1.40625 x 192 = 270 and -2.5 x
  // 192 = -480.
  for (const auto& [world, expected] : cases) {
    const Vec2 local = HelperManager::ConvertWorldToCanvasPoint(*canvas, world);
    EXPECT_NEAR(local.x, expected.x, 0.05f);
    EXPECT_NEAR(local.y, expected.y, 0.05f);
  }
}

TEST_F(HelperManagerCanvasTest, AVerticalViewMovesTheContentOnlyAlongY) {
  List list = MakeList();
  HelperManager::BringChildIntoView(*list.item, *list.content, *list.viewport, *list.scroll, false, true,
                                    0.3f);
  // The item lies 900 below the content's top, so the content must rise to y = 900 to bring it to
  // the top of the viewport, while x keeps its starting -100. The position is read without
  // advancing time, so the vertical move has to be finished inside the call.
  const Vec3 at = list.content->localPosition();
  EXPECT_NEAR(at.x, -100, 1e-3f);
  EXPECT_NEAR(at.y, 900, 1e-3f);
  EXPECT_EQ(at.z, 0);
}

TEST_F(HelperManagerCanvasTest, AHorizontalViewMovesTheContentOnlyAlongX) {
  List list = MakeList();
  HelperManager::BringChildIntoView(*list.item, *list.content, *list.viewport, *list.scroll, true, false,
                                    0.3f);
  EXPECT_NEAR(list.content->localPosition().x, -100, 1e-3f);  // tweened: nothing moves inside the call
  // Longer than the 0.3 passed as duration, so the end position is read. The item lies 700 to the
  // right, which takes the content to x = -700 while y keeps its 50.
  Advance(0.5);
  const Vec3 at = list.content->localPosition();
  EXPECT_NEAR(at.x, -700, 1e-3f);
  EXPECT_NEAR(at.y, 50, 1e-3f);
  // The content is 2000 - 400 = 1600 larger than the viewport on each axis, so a shift of 700 is
  // 700 / 1600 = 0.4375 of the way and stays inside 0 to 1.
  const Vec2 normalized = list.scroll->normalizedPosition();
  EXPECT_GE(normalized.x, 0);
  EXPECT_LE(normalized.x, 1);
  EXPECT_GE(normalized.y, 0);
  EXPECT_LE(normalized.y, 1);
}

}  // namespace
}  // namespace gunsim
