// Pointer hits: which graphic is in front by canvas sorting order and by hierarchy, and what lets a
// hit pass through.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

// The scene builders are public because the case tables hold lambdas that take a RaycastTest&. A
// test body is a member of a class derived from this one, and C++ does not let it reach protected
// members through a reference to the base.
class RaycastTest : public UiFixture {
 public:
  void clearScene() {
    // Walks the roots by index, which reaches each of them only while destroy() leaves the root
    // list at its length. If the list shrank during the loop, the next root would slide into the
    // freed index and be passed over.
    for (size_t i = 0; i < world().rootCount(); ++i) world().destroy(world().root(i));
    Step();
  }
  // The box is as large as the 1080 x 1920 reference resolution and centred, so on the fixture's
  // screen it covers every point, including the (540, 960) that most tests ask about.
  engine::Image* fullScreen(engine::Canvas* canvas, const std::string& name) {
    return makeBox(&canvas->object(), name, {0, 0}, {1080, 1920});
  }
  // The depth is what ranks canvases on different cameras. The camera stands at z -10, so a canvas
  // placed at a small distance before it still has a negative z.
  engine::Camera* makeCamera(float depth) {
    auto* o = world().createObject("Camera");
    o->transform().setPosition({0, 0, -10});
    auto* cam = o->addComponent<engine::Camera>();
    cam->setOrthographic(true);
    cam->setDepth(depth);
    return cam;
  }
};

// Each case builds its own scene, runs one frame and asks for the front-most name at the screen
// centre. Where two rules could compete, the case sets them against each other, so the expected
// name can come from one of them only.
TEST_F(RaycastTest, HitOrderBySortingOrderAndHierarchy) {
  struct Case {
    const char* what;
    std::function<void(RaycastTest&)> build;
    const char* front;
  };
  const Case cases[] = {
      {"the higher sorting order is in front",
       [](RaycastTest& t) {
         // The canvas of higher order is made first. If the order were ignored, "GameArea", made
         // later, would win.
         t.fullScreen(t.makeCanvas("Dialog", 999999), "DialogArea");
         t.fullScreen(t.makeCanvas("Game", 0), "GameArea");
       },
       "DialogArea"},
      {"-1 is behind 0",
       [](RaycastTest& t) {
         // A signed comparison is needed here: read as an unsigned number, -1 would be the largest
         // order of all.
         t.fullScreen(t.makeCanvas("Under", -1), "UnderArea");
         t.fullScreen(t.makeCanvas("Over", 0), "OverArea");
       },
       "OverArea"},
      {"order + 1 is in front of order, whatever the creation order",
       [](RaycastTest& t) {
         // "Late" has its canvas made first but its image made last, so neither age decides the
         // result: order 1 beats order 0.
         auto* late = t.makeCanvas("Late", 0);
         t.fullScreen(t.makeCanvas("Early", 1), "EarlyArea");
         t.fullScreen(late, "LateArea");
       },
       "EarlyArea"},
      {"equal orders: the canvas enabled later is in front",
       [](RaycastTest& t) {
         // With both orders at 999999 only the tie-break is left. Canvas B is added second, so it
         // is also enabled second.
         t.fullScreen(t.makeCanvas("A", 999999), "AArea");
         t.fullScreen(t.makeCanvas("B", 999999), "BArea");
       },
       "BArea"},
      {"an overlay is in front of a camera canvas of higher order",
       [](RaycastTest& t) {
         // The render mode counts before the sorting order: 999999 on a camera loses to 0 on an
         // overlay. makeCanvas sets no render mode, so "Overlay" relies on the overlay being the
         // default.
         auto* cam = t.makeCamera(0);
         auto* onCamera = t.makeCanvas("OnCamera", 999999);
         onCamera->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
         onCamera->setWorldCamera(cam);
         t.fullScreen(onCamera, "CameraArea");
         t.fullScreen(t.makeCanvas("Overlay", 0), "OverlayArea");
       },
       "OverlayArea"},
      {"camera canvases follow their camera's depth first",
       [](RaycastTest& t) {
         // Depth 1 with order 0 has to beat depth 0 with order 50, which shows that the order is
         // compared only after the cameras' depths.
         auto* front = t.makeCanvas("Front", 0);
         front->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
         front->setWorldCamera(t.makeCamera(1));
         auto* back = t.makeCanvas("Back", 50);
         back->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
         back->setWorldCamera(t.makeCamera(0));
         t.fullScreen(front, "FrontArea");
         t.fullScreen(back, "BackArea");
       },
       "FrontArea"},
      {"the later sibling is in front",
       [](RaycastTest& t) {
         auto* c = t.makeCanvas("Canvas");
         t.fullScreen(c, "First");
         t.fullScreen(c, "Second");
       },
       "Second"},
      {"a child is in front of its parent",
       [](RaycastTest& t) {
         // The child spans 490..590 by 910..1010 around the centre, so both boxes contain the
         // tested point and only the hierarchy separates them.
         auto* c = t.makeCanvas("Canvas");
         auto* parent = t.fullScreen(c, "Parent");
         t.makeBox(&parent->object(), "Child", {0, 0}, {100, 100});
       },
       "Child"},
      {"a later sibling covers the children of an earlier one",
       [](RaycastTest& t) {
         // The order is that of a depth-first walk: First, FirstChild, Second. Being nested deeper
         // does not lift FirstChild above a later sibling of its parent.
         auto* c = t.makeCanvas("Canvas");
         auto* first = t.fullScreen(c, "First");
         t.makeBox(&first->object(), "FirstChild", {0, 0}, {100, 100});
         t.fullScreen(c, "Second");
       },
       "Second"},
      {"a nested canvas that sorts on its own beats a root canvas of lower order",
       [](RaycastTest& t) {
         // Setting an order is the one step that makes the nested canvas sort on its own; the next
         // case leaves it out. Order 5 then stands against Middle's 3, although the root it hangs
         // under has 0.
         auto* root = t.makeCanvas("Root", 0);
         auto* inner = t.world().createObject("Inner", &root->object());
         inner->addComponent<engine::RectTransform>();
         auto* innerCanvas = inner->addComponent<engine::Canvas>();
         innerCanvas->setSortingOrder(5);
         t.makeBox(inner, "InnerArea", {0, 0}, {100, 100});
         t.fullScreen(t.makeCanvas("Middle", 3), "MiddleArea");
       },
       "InnerArea"},
      {"a nested canvas without its own order draws with its parent",
       [](RaycastTest& t) {
         // Without a setSortingOrder call, Inner takes part at Root's order 0, so Middle at 3
         // covers it.
         auto* root = t.makeCanvas("Root", 0);
         auto* inner = t.world().createObject("Inner", &root->object());
         inner->addComponent<engine::RectTransform>();
         inner->addComponent<engine::Canvas>();
         t.makeBox(inner, "InnerArea", {0, 0}, {100, 100});
         t.fullScreen(t.makeCanvas("Middle", 3), "MiddleArea");
       },
       "MiddleArea"},
  };
  for (const auto& c : cases) {
    c.build(*this);
    Step();
    EXPECT_EQ(topAt({540, 960}), c.front) << c.what;
    // Each scene has to go before the next is built, since a left-over canvas of order 999999
    // would win the later cases.
    clearScene();
  }
}

// Each block changes one thing, asks again without running a frame, and mostly undoes the change
// so that the next block starts with Front in front. The clear colour and the zero alpha stay,
// which is harmless as neither lets a hit through.
TEST_F(RaycastTest, WhatLetsAHitPassThrough) {
  auto* canvas = makeCanvas("Canvas");
  fullScreen(canvas, "Back");
  auto* front = fullScreen(canvas, "Front");
  Step();
  // The baseline has to hold, or the later "Back" results would prove nothing; hence ASSERT rather
  // than EXPECT.
  ASSERT_EQ(topAt({540, 960}), "Front");

  front->setRaycastTarget(false);
  EXPECT_EQ(topAt({540, 960}), "Back") << "not a raycast target";
  front->setRaycastTarget(true);

  front->setColor(engine::Color::clear());
  EXPECT_EQ(topAt({540, 960}), "Front") << "a transparent image still takes the hit";

  auto* group = front->object().addComponent<engine::CanvasGroup>();
  group->setAlpha(0);
  EXPECT_EQ(topAt({540, 960}), "Front") << "a group's alpha alone does not let hits through";
  group->setBlocksRaycasts(false);
  EXPECT_EQ(topAt({540, 960}), "Back") << "the group does not block raycasts";
  group->setBlocksRaycasts(true);

  front->setEnabled(false);
  EXPECT_EQ(topAt({540, 960}), "Back") << "a disabled image";
  front->setEnabled(true);
  front->object().setActive(false);
  EXPECT_EQ(topAt({540, 960}), "Back") << "an inactive object";
  front->object().setActive(true);
  // Back is on the same canvas as Front, so nothing is left to hit and topAt returns the empty
  // string.
  canvas->setEnabled(false);
  EXPECT_EQ(topAt({540, 960}), "") << "a disabled canvas";
}

// A group that does not block raycasts also covers what lies below it, until a nested group
// ignores its parents. Inner's own group keeps its default for blocking, and that default takes
// hits.
TEST_F(RaycastTest, AGroupThatIgnoresItsParentsTakesHitsAgain) {
  auto* canvas = makeCanvas("Canvas");
  auto* panel = fullScreen(canvas, "Panel");
  panel->object().addComponent<engine::CanvasGroup>()->setBlocksRaycasts(false);
  auto* child = makeBox(&panel->object(), "Child", {0, 0}, {200, 200});
  auto* inner = makeBox(&panel->object(), "Inner", {300, 0}, {200, 200});
  auto* own = inner->object().addComponent<engine::CanvasGroup>();
  own->setIgnoreParentGroups(true);
  Step();
  // Child (440..640) and Panel both contain this point, yet both are under the group that lets
  // hits through.
  EXPECT_EQ(topAt({540, 960}), "");
  // Inner is centred 300 to the right, at x 840, and spans 740..940.
  EXPECT_EQ(topAt({840, 960}), "Inner");
  (void)child;
}

TEST_F(RaycastTest, RaycastAllListsEveryHitFrontMostFirst) {
  auto* low = makeCanvas("Low", 0);
  fullScreen(low, "Background");
  auto* high = makeCanvas("High", 10);
  auto* panel = makeBox(&high->object(), "Panel", {0, 0}, {600, 600});
  makeBox(&panel->object(), "Icon", {0, 0}, {100, 100});
  Step();
  std::vector<engine::UiRaycastHit> hits;
  canvases().raycastAll({540, 960}, hits);
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.object->name());
  // Canvas order comes first (10 before 0), then the hierarchy within a canvas, where the child
  // precedes its parent.
  EXPECT_EQ(names, (std::vector<std::string>{"Icon", "Panel", "Background"}));
  EXPECT_EQ(hits[0].sortingOrder, 10);
  EXPECT_EQ(hits[2].sortingOrder, 0);
  // At x 740 the point is outside Icon (490..590) and inside Panel (240..840), leaving Panel and
  // Background. The same vector is passed again, so a size of 2 also shows that raycastAll
  // replaces old hits instead of adding to them.
  canvases().raycastAll({540 + 200, 960}, hits);
  EXPECT_EQ(hits.size(), 2u);
  canvases().raycastAll({-5, 960}, hits);
  EXPECT_TRUE(hits.empty()) << "off the screen";
}

// The viewport gets no graphic or mask of its own; being the ScrollRect's viewport is what makes
// it clip the content.
TEST_F(RaycastTest, AScrollViewClipsItsContentToTheViewport) {
  auto* canvas = makeCanvas("Canvas");
  auto* scroll = makeBox(&canvas->object(), "Scroll", {0, 0}, {400, 400});
  auto* view = world().createObject("Viewport", &scroll->object())->addComponent<engine::RectTransform>();
  // Stretched anchors with a zero size delta give the viewport exactly Scroll's rectangle, x
  // 340..740 and y 760..1160.
  view->setAnchors({0, 0}, {1, 1});
  view->setSizeDelta({0, 0});
  // Anchor and pivot at the top centre hang the content from the viewport's top edge, so its 1200
  // units reach from y 1160 down to -40.
  auto* content = makeRect(&view->object(), "Content", {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 1200});
  makeImage(&content->object(), "Visible", {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 300});
  makeImage(&content->object(), "Hidden", {0.5f, 1}, {0.5f, 1}, {0, -600}, {400, 300});
  auto* sr = scroll->object().addComponent<engine::ScrollRect>();
  sr->setContent(content);
  sr->setViewport(view);
  Step();
  // The viewport spans y 760..1160; "Hidden" lies at 1160-600-300 .. 1160-600 = 260..560.
  EXPECT_EQ(topAt({540, 1100}), "Visible");
  EXPECT_EQ(topAt({540, 400}), "") << "the hidden tile is outside the viewport";
  // The content is 1200 high in a viewport of 400, so it can travel 800, and half of that is 400.
  // "Hidden" then lies at 660..960, and y 900 is inside both it and the viewport.
  sr->setVerticalNormalizedPosition(0.5f);  // content moves up by 400
  EXPECT_EQ(topAt({540, 900}), "Hidden");
}

TEST_F(RaycastTest, RotatedAndScaledElementsAreHitWhereTheyAreDrawn) {
  auto* canvas = makeCanvas("Canvas");
  auto* diamond = makeBox(&canvas->object(), "Diamond", {0, 0}, {200, 200});
  diamond->transform().setLocalEulerAngles({0, 0, 45});
  Step();
  // Turned by 45 degrees, the square's corners lie 100 * sqrt(2), about 141, from the centre, so
  // 130 above is inside although the unturned edge was at 100.
  EXPECT_EQ(topAt({540, 960 + 130}), "Diamond") << "a corner of the turned square";
  // Inside the diamond |x| + |y| stays below about 141, and here it is 180. A test against the
  // bounding box would wrongly report a hit.
  EXPECT_EQ(topAt({540 + 90, 960 + 90}), "") << "where the unturned corner was";
  diamond->transform().setLocalEulerAngles({0, 0, 0});
  diamond->rectTransform().setLocalScale({2, 2, 1});
  // Doubled, the box reaches 200 from the centre, so 190 is inside. No frame runs between the
  // change and the question.
  EXPECT_EQ(topAt({540 + 190, 960}), "Diamond") << "changes in the same frame are seen";
}

// Without an argument the question is about the mouse, with one about the touch of that finger.
// Button spans 440..640 by 860..1060.
TEST_F(RaycastTest, PointerOverUiForTheMouseAndForTouches) {
  auto* canvas = makeCanvas("Canvas");
  makeBox(&canvas->object(), "Button", {0, 0}, {200, 200});
  Step();
  EXPECT_FALSE(events().isPointerOverGameObject(0)) << "no touch with that finger";
  input().moveFinger(0, {540, 960});  // the mouse hovering
  Step();
  EXPECT_TRUE(events().isPointerOverGameObject());
  // Hovering is no touch, so finger 0 stays unknown even though the mouse is over the button.
  EXPECT_FALSE(events().isPointerOverGameObject(0));
  // Finger 1 goes down before finger 0, so answers given by order of pressing instead of by finger
  // id would be swapped.
  input().pressFinger(1, {10, 10});
  input().pressFinger(0, {540, 960});
  Step();
  EXPECT_TRUE(events().isPointerOverGameObject(0));
  EXPECT_FALSE(events().isPointerOverGameObject(1));
  // A finger pressed off the button counts as over it once it moves there: the current position
  // decides, not where the press began.
  input().moveFinger(1, {500, 1000});
  Step();
  EXPECT_TRUE(events().isPointerOverGameObject(1));
}

// The graphics list behind hits is kept from frame to frame while the scene stands still; a change
// made straight to the scene tree (no UI call that would mark the list) shows in the very next hit.
TEST_F(RaycastTest, HitsFollowChangesMadeStraightToTheSceneTree) {
  struct Scene {
    engine::Canvas* main;
    engine::SceneObject* holder;  // centred, holding Front 300 px to the right of the centre
    engine::Image* front;
    engine::Camera* camera;  // the main canvas's camera, in the camera cases
  };
  // A null afterFrame means that the answer a frame later is the same as the one right after the
  // change.
  struct Case {
    const char* what;
    bool onCamera;
    std::function<void(RaycastTest&, Scene&)> change;
    const char* after;  // front-most at Front's place once changed
    // A frame later, when a camera's canvas has been placed in front of it again.
    const char* afterFrame = nullptr;
  };
  const Case cases[] = {
      {"moved by its Transform", false,
       [](RaycastTest&, Scene& s) {
         // The position is relative to Holder at the centre, so Front jumps from x 840 to 240 and
         // uncovers Back.
         s.front->transform().setLocalPosition({-300, 0, 0});
       },
       "Back"},
      {"its parent turned half round", false,
       [](RaycastTest&, Scene& s) {
         // Holder is at the screen centre, so half a turn also carries Front from x 840 to 240.
         s.holder->transform().setLocalRotation(engine::Quat::angleAxis(180, {0, 0, 1}));
       },
       "Back"},
      {"its parent scaled down", false,
       [](RaycastTest&, Scene& s) {
         // A tenth of the scale shrinks the offset from 300 to 30 and the box from 100 to 10, so
         // Front covers only x 565..575.
         s.holder->transform().setLocalScale({0.1f, 0.1f, 1});
       },
       "Back"},
      {"its parent deactivated", false, [](RaycastTest&, Scene& s) { s.holder->setActive(false); }, "Back"},
      {"its parent put first among its siblings", false,
       [](RaycastTest&, Scene& s) { s.holder->setSiblingIndex(0); }, "Back"},
      {"moved under a canvas behind", false,
       [](RaycastTest& t, Scene& s) { s.holder->setParent(&t.makeCanvas("Under", -1)->object()); }, "Back"},
      {"a box made over it", false,
       [](RaycastTest& t, Scene& s) {
         t.makeBox(&s.main->object(), "Newer", {300, 0}, {100, 100});
       },
       "Newer"},
      {"the camera's view widened", true,
       [](RaycastTest&, Scene& s) { s.camera->setOrthographicSize(s.camera->orthographicSize() * 2); }, "",
       "Front"},
      {"the camera moved", true,
       [](RaycastTest&, Scene& s) {
         s.camera->transform().setPosition(s.camera->transform().position() + Vec3{-1000, 0, 0});
       },
       "", "Front"},
  };
  const Vec2 frontPlace{540 + 300, 960};
  for (const auto& c : cases) {
    // The braces null every pointer, so camera stays null in the cases without one.
    Scene s{};
    s.main = makeCanvas("Main");
    if (c.onCamera) {
      s.camera = makeCamera(0);
      s.main->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
      s.main->setWorldCamera(s.camera);
    }
    fullScreen(s.main, "Back");
    // A zero-sized rectangle with a central pivot: it draws nothing, and turning or scaling it
    // works about the screen centre.
    s.holder = &makeRect(&s.main->object(), "Holder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0})->object();
    s.front = makeBox(s.holder, "Front", {300, 0}, {100, 100});
    // Two still frames let the list be built and kept, so the change that follows meets a list
    // from an earlier frame.
    Step(2);
    ASSERT_EQ(topAt(frontPlace), "Front") << c.what;
    c.change(*this, s);
    // No Step may come before this line, or the frame would refresh what is being tested. In the
    // case of the widened view the canvas still has its old size and covers only x 270..810, so x
    // 840 misses even Back.
    EXPECT_EQ(topAt(frontPlace), c.after) << c.what << ", at once";
    Step();
    EXPECT_EQ(topAt(frontPlace), c.afterFrame ? c.afterFrame : c.after) << c.what << ", a frame later";
    clearScene();
  }
}

TEST_F(RaycastTest, ADestroyedBoxIsHitNoMore) {
  auto* canvas = makeCanvas("Main");
  fullScreen(canvas, "Back");
  auto* front = makeBox(&canvas->object(), "Front", {0, 0}, {100, 100});
  Step(2);
  ASSERT_EQ(topAt({540, 960}), "Front");
  world().destroy(&front->object());
  // Destroyed objects are asked about only after a frame, unlike moves and deactivations, which
  // the other tests check at once.
  Step();
  EXPECT_EQ(topAt({540, 960}), "Back");
  // Back is a child of the canvas and goes with it, so nothing is left to hit.
  world().destroy(&canvas->object());
  Step();
  EXPECT_EQ(topAt({540, 960}), "");
}

}  // namespace
}  // namespace ui_test
