// Pointer events: who gets the press, when a click fires, and how drags start and end.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

// Records the pointer events it receives.
class Probe : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler {
 public:
  int downs = 0, ups = 0, clicks = 0;
  void onPointerDown(engine::PointerEventData&) override { ++downs; }
  void onPointerUp(engine::PointerEventData&) override { ++ups; }
  void onPointerClick(engine::PointerEventData&) override { ++clicks; }
};

// A swipe area: only drag events.
class Swipe : public engine::Component,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
 public:
  int begins = 0, drags = 0, ends = 0;
  Vec2 endPosition;
  // Leaves endPosition alone, so that field means something only once ends is above 0.
  void reset() { begins = drags = ends = 0; }
  void onBeginDrag(engine::PointerEventData&) override { ++begins; }
  void onDrag(engine::PointerEventData&) override { ++drags; }
  void onEndDrag(engine::PointerEventData& e) override {
    ++ends;
    endPosition = e.position;
  }
};

// Several objects lie under each tested point, and the counters tell which of them took the press.
// GoogleTest makes a new fixture object for each test, so the counts start at 0 every time, but
// within a test they add up unless the test resets them.
class EventSystemTest : public UiFixture {
 protected:
  // A dialog whose full-screen area takes presses, with a button on it and an area behind it.
  void SetUp() override {
    UiFixture::SetUp();
    engine::Canvas* game = makeCanvas("Game", 0);
    behind = makeBox(&game->object(), "Behind", {0, 0}, {1080, 1920})->object().addComponent<Probe>();
    engine::Canvas* dialog = makeCanvas("Dialog", 999999);
    auto* areaImage = makeBox(&dialog->object(), "Area", {0, 0}, {1080, 1920});
    area = areaImage->object().addComponent<Probe>();
    // Being a child of the area, the button must take the press itself or the press would go up to
    // the area. Its centre is 400 below the screen centre, at y 960 - 400 = 560, and it covers x
    // 390 to 690 and y 500 to 620.
    auto* buttonImage = makeBox(&areaImage->object(), "Button", {0, -400}, {300, 120});
    button = buttonImage->object().addComponent<engine::Button>();
    // Added before any listener a test adds, so it runs ahead of them; the test with the throwing
    // listener builds on that order.
    button->onClick().addListener([this] { ++clicks; });
    Step();
  }

  Probe* behind = nullptr;
  Probe* area = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
  const Vec2 onButton{540, 560};
  // Well above the button's top edge at y 620, but still inside the full-screen area.
  const Vec2 offButton{540, 1500};
};

TEST_F(EventSystemTest, APressOnAButtonNeverReachesTheAreaBehindOrAroundIt) {
  ASSERT_TRUE(ui().Tap("Dialog/Area/Button"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(area->downs, 0) << "the area around the button (its parent) got the press";
  EXPECT_EQ(behind->downs, 0) << "the canvas behind got the press";
  // Shows that the area does answer presses, so the zero counts above come from the button taking
  // the press and not from a dead area.
  ui().TapAt(offButton);
  EXPECT_EQ(area->downs, 1);
  EXPECT_EQ(area->clicks, 1);
  EXPECT_EQ(behind->downs, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AFullScreenOverlayImageBlocksEverythingBeneathIt) {
  // The game's dialogs are camera canvases (their order 999999 counts among cameras); the loading
  // overlay is a screen overlay, in front of every camera canvas.
  auto* camObject = world().createObject("Main Camera");
  camObject->transform().setPosition({0, 0, -10});
  auto* cam = camObject->addComponent<engine::Camera>();
  cam->setOrthographic(true);
  for (const char* name : {"Game", "Dialog"}) {
    auto* c = world().find(name)->getComponent<engine::Canvas>();
    c->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    c->setWorldCamera(cam);
  }
  // Order 0 is far below the dialog's 999999, so the overlay can win only through its render mode.
  engine::Canvas* overlay = makeCanvas("Overlay", 0);
  // The blocker has no handler of its own; being hit first is enough to stop the press, which does
  // not fall through to the canvases behind.
  auto* blocker = makeBox(&overlay->object(), "Blocker", {0, 0}, {1080, 1920});
  blocker->setColor({0, 0, 0, 0.6f});
  Step();
  ui().TapAt(onButton);
  ui().TapAt(offButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(area->downs, 0);
  EXPECT_EQ(behind->downs, 0);
  EXPECT_TRUE(events().isPointerOverGameObject());
  // With the overlay gone the same tap clicks, which ties the earlier silence to the overlay and
  // not to the switch to camera canvases.
  overlay->object().setActive(false);
  ui().TapAt(onButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AClickFiresOnReleaseOverThePressedControlOnly) {
  struct Case {
    const char* what;
    Vec2 press, via, release;
    int clicks;
  } cases[] = {
      {"press and release on the button", onButton, onButton, onButton, 1},
      {"released off the button", onButton, offButton, offButton, 0},
      {"moved off and back on", onButton, offButton, onButton, 1},
      {"pressed elsewhere, released on the button", offButton, offButton, onButton, 0},
      {"released on a child of the button", onButton, onButton, onButton + Vec2{100, 0}, 1},
  };
  // Covers x 600 to 680, so the last case presses the bare button at x 540 and releases on the
  // label at x 640. The release must be traced up from the label to the button to count as a
  // click.
  makeBox(&button->object(), "Label", {100, 0}, {80, 40});
  Step();
  for (const auto& c : cases) {
    clicks = 0;
    ui().PressAt(c.press);
    // These moves are far longer than a drag needs, yet they cost no click, because nothing under
    // the press was given a drag handler here.
    ui().MoveTo(c.via);
    ui().MoveTo(c.release);
    ui().Release();
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(EventSystemTest, ANonInteractableButtonStillTakesThePressButDoesNotClick) {
  button->setInteractable(false);
  ui().TapAt(onButton);
  EXPECT_EQ(clicks, 0);
  // The disabled button still swallows the press; if it let go of it, the area around it would
  // react to taps on a greyed-out control.
  EXPECT_EQ(area->downs, 0);
  button->setInteractable(true);
  auto* group = area->object().addComponent<engine::CanvasGroup>();
  group->setInteractable(false);
  ui().TapAt(onButton);
  EXPECT_EQ(clicks, 0) << "a canvas group above turns the button off";
  group->setInteractable(true);
  ui().TapAt(onButton);
  // The count was never reset, so 1 also confirms that neither disabled tap clicked late.
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragStartsAtTheThresholdAndEndDragGoesWhereTheDragBegan) {
  // The reload object sits above the dialog's area in hit order (a later sibling; as a child of the
  // area the press would go up to the area's pointer-down handler).
  auto* reloadImage = makeBox(area->object().parent(), "Reload", {0, 300}, {200, 200});
  Swipe* swipe = reloadImage->object().addComponent<Swipe>();
  Step();
  // The centre of the reload object: 960 + 300 = 1260, with edges at y 1160 and 1360.
  const Vec2 start{540, 1260};
  struct Case {
    float distance;
    bool drags;
  } cases[] = {{0, false}, {5, false}, {9.9f, false}, {10, true}, {60, true}, {800, true}};
  for (const auto& c : cases) {
    swipe->reset();
    ui().PressAt(start);
    // At 800 the finger ends at y 460, far outside the reload object, and the end must still
    // arrive there.
    ui().MoveTo(start + Vec2{0, -c.distance});
    ui().Release();
    EXPECT_EQ(swipe->begins, c.drags ? 1 : 0) << c.distance;
    EXPECT_EQ(swipe->ends, c.drags ? 1 : 0) << c.distance;
    EXPECT_EQ(area->downs, 0) << "the press on the reload object reached the dialog's area";
  }
  // Released far away, over the button: the end still goes to the reload object.
  swipe->reset();
  ui().Drag(start, onButton, 4);
  EXPECT_EQ(swipe->begins, 1);
  // Four drag calls for a drag in 4 steps mean that the move which begins the drag also counts as
  // a drag.
  EXPECT_EQ(swipe->drags, 4);
  EXPECT_EQ(swipe->ends, 1);
  expectNear(swipe->endPosition, onButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(area->downs, 0);
}

TEST_F(EventSystemTest, AQuickSwipeMovedAndReleasedInOneFrameStillDrags) {
  auto* reloadImage = makeBox(area->object().parent(), "Reload", {0, 300}, {200, 200});
  Swipe* swipe = reloadImage->object().addComponent<Swipe>();
  Step();
  ui().PressAt({540, 1260});
  // Move and release are both queued before the single Step, so one frame has to begin the drag
  // and end it.
  input().moveFinger(0, {540, 1100});
  input().releaseFinger(0);
  Step();
  EXPECT_EQ(swipe->begins, 1);
  EXPECT_EQ(swipe->ends, 1);
}

TEST_F(EventSystemTest, DraggingAScrollViewTakesTheClickAwayFromAButtonInIt) {
  // One above the dialog's 999999, so the list gets the input first.
  auto* canvas = makeCanvas("List", 1000000);
  auto* view = makeBox(&canvas->object(), "View", {0, 0}, {600, 600});
  auto* content = makeRect(&view->object(), "Content", {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 2000});
  auto* tile = makeImage(&content->object(), "Tile", {0.5f, 1}, {0.5f, 1}, {0, -50}, {500, 200});
  auto* tileButton = tile->object().addComponent<engine::Button>();
  int tileClicks = 0;
  tileButton->onClick().addListener([&] { ++tileClicks; });
  auto* scroll = view->object().addComponent<engine::ScrollRect>();
  scroll->setContent(content);
  // Without inertia the content stays where the finger left it, so the exact positions below hold
  // after the release.
  scroll->setInertia(false);
  Step();
  // The view's top is at y 1260; the tile starts 50 below it and is 200 high, so its centre is 150
  // below.
  Vec2 onTile{540, 1260 - 150};
  ui().TapAt(onTile);
  EXPECT_EQ(tileClicks, 1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  ui().Drag(onTile, onTile + Vec2{0, 300}, 3);
  EXPECT_EQ(tileClicks, 1) << "a drag is not a click";
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
  // The content can travel 2000 - 600 = 1400, and 1 is the top, so 300 pixels leave about 0.786.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.f / 1400, 1e-4f);
  // The tile has scrolled up to y 1310 to 1510, so this press lands on the view behind it. Only
  // 1100 pixels of travel remain, and the rest of the 5000 is cut off.
  ui().Drag(onTile, onTile + Vec2{0, 5000}, 3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f) << "dragging stops at the end of the content";
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  int after = 0;
  button->onClick().addListener([] { throw std::runtime_error("boom"); });
  // Sits behind the thrower in the list, so it runs only if the exception is caught per listener.
  button->onClick().addListener([&] { ++after; });
  ui().TapAt(onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 1);
  ui().TapAt(onButton);
  EXPECT_EQ(clicks, 2) << "the frame went on and the next tap works";
}

TEST_F(EventSystemTest, AButtonDestroyedWhileHeldGetsNoClick) {
  ui().PressAt(onButton);
  // The finger stays down over the spot, where the area is now the topmost hit; it did not get the
  // press, so it must not get the click.
  world().destroy(&button->object());
  Step();
  ui().Release();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(area->clicks, 0);
}

TEST_F(EventSystemTest, APressOnADragOnlyChildGoesUpToTheAreaAroundIt) {
  auto* swipeImage = makeBox(&area->object(), "SwipeChild", {0, 300}, {200, 200});
  Swipe* swipe = swipeImage->object().addComponent<Swipe>();
  Step();
  // The swipe child has no press handler, so the area gets the press while the child gets the
  // drag. The 260 pixels are well past the threshold.
  ui().Drag({540, 1260}, {540, 1000}, 2);
  EXPECT_EQ(area->downs, 1);
  EXPECT_EQ(area->clicks, 0) << "the drag took the click away from the area";
  EXPECT_EQ(swipe->ends, 1);
}

TEST_F(EventSystemTest, TwoFingersPressTwoControlsIndependently) {
  auto* secondImage = makeBox(&area->object(), "Second", {0, 400}, {300, 120});
  auto* second = secondImage->object().addComponent<engine::Button>();
  int secondClicks = 0;
  second->onClick().addListener([&] { ++secondClicks; });
  Step();
  ui().PressAt(onButton, 0);
  ui().PressAt({540, 1360}, 1);
  EXPECT_TRUE(button->isPressed());
  EXPECT_TRUE(second->isPressed());
  // Releasing the fingers in the opposite order to the presses shows that each finger keeps its
  // own pressed control.
  ui().Release(1);
  EXPECT_EQ(secondClicks, 1);
  EXPECT_EQ(clicks, 0);
  ui().Release(0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ACancelledTouchDoesNotClick) {
  ui().PressAt(onButton);
  input().cancelFinger(0);
  Step();
  EXPECT_EQ(clicks, 0);
  // A cancel must also clear the held look, not just withhold the click.
  EXPECT_FALSE(button->isPressed());
}

TEST_F(EventSystemTest, TapByPathFailsForAMissingObject) {
  EXPECT_FALSE(ui().screenCenterOf("Dialog/Nope"));
  auto at = ui().screenCenterOf("Dialog/Area/Button");
  // Stops the test here if the path is not found, since the next line dereferences the result.
  ASSERT_TRUE(at);
  expectNear(*at, onButton);
}

}  // namespace
}  // namespace ui_test
