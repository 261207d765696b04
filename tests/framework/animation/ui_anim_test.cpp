// Screen and pop-up animation: slides and fades on real time, the status and its events, the
// one-at-a-time rule, child panels, and animations that always end in a true state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/easing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/ui_anim.h"
#include "framework/animation/ui_anim_manager.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::NavigationType;
using gunsim::UIAnim;
using gunsim::UIAnimManager;
using Status = gunsim::UIAnimStatus;

// Drives real UIAnim panels through a simulated application and checks their position, alpha,
// status and callbacks frame by frame. SetUp builds a canvas with a 1080 x 1920 root that carries
// the manager, and Panel hangs same-sized panels under it and records each status change they
// raise. Most tests take one Step after making their panels, so that the first frame hides them,
// and then call Show or Hide and move time with Step (frames) or Advance (seconds). A show takes
// 0.25 s, or 15 frames, and a hide 0.175 s, which is what the waits are measured against.
class Panels : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    engine::SceneObject* canvas = engine::createObject("Canvas");
    engine::RectTransform::ensure(*canvas);
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::CanvasScaler>();
    // The root is as large as the panels, so a centred panel is just off its edge at half of each
    // height: 960 + 960 = 1920.
    root = Rect("Root", canvas, {1080, 1920});
    manager = root->addComponent<UIAnimManager>();
  }
  static engine::SceneObject* Rect(const char* name, engine::SceneObject* parent, engine::Vec2 size) {
    engine::SceneObject* object = engine::createObject(name, parent);
    engine::RectTransform* rect = engine::RectTransform::ensure(*object);
    // Both anchors sit on the parent's centre, so the size delta is the whole size and an anchored
    // position of (0, 0) means resting in the middle.
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setPivot({0.5f, 0.5f});
    rect->setSizeDelta(size);
    return object;
  }
  // A full-screen panel with its status changes recorded, set up (as a scene sets its fields) before
  // its creation hook runs.
  UIAnim* Panel(const char* name, engine::SceneObject* parent = nullptr,
                const std::function<void(UIAnim&)>& configure = {}) {
    // Without a parent the panel goes under the root, whose size the off-screen positions are
    // worked out from.
    engine::SceneObject* object = Rect(name, parent ? parent : root, {1080, 1920});
    // On an active object the creation hook would run inside addComponent, before configure could
    // choose the animation types.
    object->setActive(false);
    UIAnim* panel = object->addComponent<UIAnim>();
    // The default argument is an empty std::function, and calling one throws, so it is tested
    // first.
    if (configure) configure(*panel);
    // The listener keeps the name pointer, not a copy of the text, so pass a string literal or
    // something else that outlives the panel.
    panel->OnAnimStatusChanged.addListener([this, name](Status status) {
      statuses.push_back(std::string(name) + ":" + std::string(engine::enumName(status)));
    });
    object->setActive(true);
    return panel;
  }
  static engine::Vec2 At(const UIAnim* panel) { return panel->rectTransform()->anchoredPosition(); }

  engine::SceneObject* root = nullptr;
  UIAnimManager* manager = nullptr;
  // One list for all panels of a test, in the order the events fire. Entries read "Panel:IsShow";
  // a test clears it when only later events matter.
  std::vector<std::string> statuses;
};

TEST_F(Panels, ADefaultPanelSlidesUpFromTheBottomEdgeAndBackDown) {
  UIAnim* panel = Panel("Panel");
  Step();  // its first frame hides it: not played at start
  EXPECT_FALSE(panel->object().activeSelf());
  panel->Show();
  EXPECT_TRUE(panel->object().activeSelf());
  // Show moves the panel to its start at once, before a frame passes. For this panel c is 960 +
  // 960 = 1920, negative because it starts below.
  EXPECT_EQ(At(panel).y, -1920) << "a = 540 + 1080 x 0.5, c = 960 + 1920 x 0.5";
  EXPECT_TRUE(panel->isAnimation());
  Step(7);
  const float y = At(panel).y;
  // Seven frames in (or six, depending on when the tween's first step falls): cubic ease-out.
  const float after7 = -1920 * (1 - engine::evaluateEase(engine::Ease::OutCubic, 7.f / 15));
  // Cubic ease-out leaves (1 - t)^3 of the way to go: 0.152 x 1920 = 291 units below rest after
  // seven frames, 0.216 x 1920 = 415 after six. Either one is accepted, within one unit.
  const float after6 = -1920 * (1 - engine::evaluateEase(engine::Ease::OutCubic, 6.f / 15));
  EXPECT_TRUE(std::abs(y - after7) < 1 || std::abs(y - after6) < 1) << y;
  // 0.2 s are 12 more frames, 19 in all, which is past the 15 the slide needs.
  Advance(0.2);
  EXPECT_EQ(At(panel).y, 0);
  EXPECT_EQ(panel->status(), Status::IsShow);

  panel->Hide();
  EXPECT_EQ(panel->status(), Status::IsHiding);
  // Nine frames are 0.15 s, short of the end; the three after them make 0.2 s, just beyond it. The
  // object may be switched off only once the slide is done.
  Step(9);
  EXPECT_TRUE(panel->object().activeSelf()) << "0.175 s are 10.5 frames";
  Step(3);
  EXPECT_EQ(At(panel).y, -1920);
  EXPECT_FALSE(panel->object().activeSelf());
  // The hide by the first frame is silent: the list starts with the first Show.
  EXPECT_EQ(statuses,
            (std::vector<std::string>{"Panel:IsShowing", "Panel:IsShow", "Panel:IsHiding", "Panel:IsHide"}));
}

TEST_F(Panels, AnimationsRunOnRealTime) {
  UIAnim* panel = Panel("Panel");
  // Set after the creation hook has run, yet still in time, because the flag is read on the
  // panel's first frame.
  panel->playAnimAtStart = true;
  // A tween on scaled time would stand still at scale 0 and the panel would never get past
  // IsShowing.
  engine::Time::setTimeScale(0);
  Advance(0.4);
  EXPECT_EQ(panel->status(), Status::IsShow);
  EXPECT_EQ(At(panel).y, 0);
}

TEST_F(Panels, OneScreenOrPopupShowsAtATimeWithinItsKind) {
  UIAnim* first = Panel("FirstPopup");
  UIAnim* second = Panel("SecondPopup");
  UIAnim* screen = Panel("Screen");
  UIAnim* free = Panel("Free");
  first->navigation = second->navigation = NavigationType::Popup;
  screen->navigation = NavigationType::Screen;
  Step();
  first->Show();
  // The first pop-up is still IsShowing, so this call is refused: it logs a warning with the
  // panel's unchanged status and raises nothing.
  second->Show();
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "SecondPopup Show IsHide"));
  EXPECT_EQ(second->status(), Status::IsHide);
  screen->Show();
  free->Show();
  EXPECT_EQ(screen->status(), Status::IsShowing) << "a screen is not held up by a pop-up";
  EXPECT_EQ(free->status(), Status::IsShowing);
  // 0.3 s are 18 frames, enough to end the first pop-up's show. Only a running show blocks others
  // of its kind, not a finished one.
  Advance(0.3);
  second->Show();
  EXPECT_EQ(second->status(), Status::IsShowing) << "the first is shown, not showing";
  // The panel with no navigation kind set is counted in neither list.
  ASSERT_EQ(UIAnimManager::PopupList().size(), 2u);
  EXPECT_EQ(UIAnimManager::ScreenList().size(), 1u);

  Advance(0.3);
  // By now the second pop-up is fully shown, and a repeated Show is refused with the same warning,
  // this time naming IsShow.
  second->Show();
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "SecondPopup Show IsShow"));
  free->Hide();
  free->Hide();
  EXPECT_EQ(statuses.back(), "Free:IsHiding");
  Advance(0.3);
  // Cleared so that the two checks below see only what the calls on an already hidden panel raise.
  statuses.clear();
  free->Hide();
  EXPECT_TRUE(statuses.empty()) << "hidden: nothing unless forced";
  // The first argument is an empty callback, the second forces the hide: the panel goes through
  // IsHiding again although it was hidden.
  free->Hide({}, true);
  EXPECT_EQ(statuses, (std::vector<std::string>{"Free:IsHiding"}));
}

TEST_F(Panels, APopupDestroyedWhileShowingHoldsNobodyUp) {
  UIAnim* doomed = Panel("Doomed");
  UIAnim* later = Panel("Later");
  doomed->navigation = later->navigation = NavigationType::Popup;
  Step();
  doomed->Show();
  // The panel dies in the middle of its show, so it never reaches IsShow. Left in the list, it
  // would block every later pop-up. Destruction takes effect at the end of the frame, hence the
  // Step before the next Show.
  engine::destroy(&doomed->object());
  Step();
  later->Show();
  EXPECT_EQ(later->status(), Status::IsShowing);
  EXPECT_EQ(UIAnimManager::PopupList().size(), 1u) << "the destroyed panel left the list";
}

TEST_F(Panels, FadePanelsFadeWhereTheirStartPositionPutsThem) {
  // The types go in through configure so that they are in place when the creation hook runs.
  UIAnim* fades = Panel("Fades", nullptr, [](UIAnim& p) { p.animationIn = gunsim::AnimType::FadeIn; });
  UIAnim* onlyOut = Panel("OnlyOut", nullptr, [](UIAnim& p) {
    p.animationOut = gunsim::AnimType::FadeOut;
    p.positionStart = gunsim::MovePosition::ParentPosition;
  });
  Step();
  for (UIAnim* panel : {fades, onlyOut}) {
    // A fade in one direction is enough for a panel to have a canvas group.
    ASSERT_NE(panel->canvasGroup(), nullptr) << panel->object().name();
    panel->Show();
    EXPECT_EQ(panel->canvasGroup()->alpha(), 0);
  }
  // Four of the 15 frames, so the alpha has to be strictly between its ends.
  Step(4);
  EXPECT_GT(fades->canvasGroup()->alpha(), 0);
  EXPECT_LT(fades->canvasGroup()->alpha(), 1);
  Advance(0.3);
  EXPECT_EQ(fades->canvasGroup()->alpha(), 1);
  EXPECT_EQ(At(fades).y, -1920) << "the default start is off screen, and a fade does not move";
  EXPECT_EQ(At(onlyOut).y, 0);
  onlyOut->Hide();
  Advance(0.3);
  EXPECT_EQ(onlyOut->canvasGroup()->alpha(), 0);
  EXPECT_FALSE(onlyOut->object().activeSelf());
}

TEST_F(Panels, ChildrenShowAfterTheParentAndHideWhenItsHideStarts) {
  UIAnim* parent = Panel("Parent");
  UIAnim* child = Panel("Child", &parent->object());
  UIAnim* own = Panel("Own", &parent->object());
  own->playWithParent = false;
  // The delay separates the call to Hide from the moment the parent starts to move, which is what
  // the children follow.
  parent->timeDelayOut = 0.1f;
  Step();
  parent->Show();
  // The parent's show ends at 0.25 s: the child is still hidden at 0.2 s and showing at 0.3 s. Its
  // own 0.25 s are over well before the check at 0.6 s.
  Advance(0.2);
  EXPECT_EQ(child->status(), Status::IsHide) << "not before the parent's show completed";
  Advance(0.1);
  EXPECT_EQ(child->status(), Status::IsShowing);
  Advance(0.3);
  EXPECT_EQ(child->status(), Status::IsShow);
  EXPECT_EQ(own->status(), Status::IsHide);
  parent->Hide();
  // 0.05 s is inside the parent's 0.1 s delay; the next Advance makes it 0.15 s, past the delay
  // but before the hide has ended.
  Advance(0.05);
  EXPECT_EQ(child->status(), Status::IsShow) << "the parent's hide waits its delay";
  Advance(0.1);
  EXPECT_EQ(child->status(), Status::IsHiding);
}

TEST_F(Panels, TheHideCallbackGivenToShowRunsOnceAtTheNextCompletedHide) {
  UIAnim* panel = Panel("Panel");
  Step();
  int stored = 0, own = 0;
  // The third argument is kept until a hide completes. It runs beside the callback given to Hide
  // itself and does not replace it.
  panel->Show({}, {}, [&stored] { ++stored; });
  Advance(0.3);
  panel->Hide([&own] { ++own; });
  Advance(0.3);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(own, 1);
  panel->Show();
  Advance(0.3);
  panel->Hide();
  Advance(0.3);
  EXPECT_EQ(stored, 1) << "cleared after it ran";
}

TEST_F(Panels, AShowDuringAHideStopsItAndEndsShownAndActive) {
  UIAnim* panel = Panel("Panel");
  Step();
  panel->Show();
  Advance(0.3);
  int hideCompletions = 0;
  panel->onHideCompleted.addPersistentListener([&hideCompletions] { ++hideCompletions; });
  panel->Hide();
  // Four of the hide's 10.5 frames, so it is still under way when Show is called.
  Step(4);
  panel->Show();
  // Long enough for the show and for whatever was left of the hide: a hide that had not been
  // stopped would have switched the object off and raised the count by now.
  Advance(0.5);
  EXPECT_EQ(panel->status(), Status::IsShow);
  EXPECT_TRUE(panel->object().activeSelf());
  EXPECT_EQ(At(panel).y, 0);
  EXPECT_EQ(hideCompletions, 0) << "the stopped hide did not complete";
}

TEST_F(Panels, AHideDuringAShowReadsHidingAndCompletesOnce) {
  UIAnim* panel = Panel("Panel");
  Step();
  int shown = 0, hidden = 0;
  panel->onShowCompleted.addPersistentListener([&shown] { ++shown; });
  panel->onHideCompleted.addPersistentListener([&hidden] { ++hidden; });
  panel->Show();
  Step(4);
  // Hide ends the running show at once, so onShowCompleted fires, and then starts its own slide.
  // The event list below has no IsShow: the status goes straight from IsShowing to IsHiding.
  panel->Hide();
  EXPECT_EQ(panel->status(), Status::IsHiding);
  EXPECT_EQ(shown, 1) << "the show was finished first";
  Step(4);
  EXPECT_EQ(panel->status(), Status::IsHiding);
  Advance(0.3);
  EXPECT_EQ(panel->status(), Status::IsHide);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(panel->object().activeSelf());
  EXPECT_EQ(statuses, (std::vector<std::string>{"Panel:IsShowing", "Panel:IsHiding", "Panel:IsHide"}));
}

TEST_F(Panels, APanelShownBeforeItsFirstFrameIsNotHiddenByIt) {
  // Built by hand because Panel would activate the object, and Show has to come before that.
  engine::SceneObject* object = Rect("Late", root, {1080, 1920});
  object->setActive(false);
  auto* panel = object->addComponent<UIAnim>();
  panel->animationIn = gunsim::AnimType::FadeIn;
  panel->Show();  // from code, before the panel was ever active
  EXPECT_EQ(panel->status(), Status::IsShowing);
  EXPECT_EQ(panel->canvasGroup()->alpha(), 0);
  // This includes the panel's first frame, which hides a panel nobody has shown. A show already
  // under way must survive it.
  Advance(0.4);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(panel->status(), Status::IsShow);
  EXPECT_EQ(panel->canvasGroup()->alpha(), 1);
}

TEST_F(Panels, PlacesOffScreenAndTheirFailures) {
  engine::SceneObject* small = Rect("Small", root, {400, 300});
  engine::RectTransform& rect = *engine::RectTransform::of(*small);
  // With a pivot of 0 the size drops out of the sum: right is 540 + 400 x 0 = 540 and top is 960 +
  // 300 x 0 = 960, the bare halves of the root.
  rect.setPivot({0, 0});
  using P = gunsim::MovePosition;
  EXPECT_EQ(UIAnimManager::GetPosBy(rect, P::RightScreenEdge).x, 540);
  EXPECT_EQ(UIAnimManager::GetPosBy(rect, P::LeftScreenEdge).x, -540) << "the same pivot terms on both sides";
  EXPECT_EQ(UIAnimManager::GetPosBy(rect, P::TopScreenEdge).y, 960);
  EXPECT_EQ(UIAnimManager::GetPosBy(rect, P::ParentPosition).x, 0);
  // A value outside the enumeration gives the resting position and a warning.
  EXPECT_EQ(UIAnimManager::GetPosBy(rect, P(9)).x, 0);
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, UIAnimManager::kDefaultPositionWarning));

  // The newest manager becomes the instance as soon as it is added; the older one's object goes
  // away during the next frame.
  auto* newer = Rect("NewerRoot", nullptr, {100, 100})->addComponent<UIAnimManager>();
  EXPECT_EQ(UIAnimManager::instance(), newer);
  // After the Step the root pointer dangles, so the check asks a Ref, which can tell that its
  // object is gone.
  engine::Ref<engine::SceneObject> older(root);
  Step();
  EXPECT_FALSE(older.alive()) << "the older manager's object is destroyed";
}

TEST_F(Panels, WithoutARootRectangleAPositionIsTheRestingOne) {
  // A fresh application has no manager and no root rectangle. The root and manager members point
  // into the old one and must not be used from here on.
  restartApp();
  engine::SceneObject* object = engine::createObject("Loose");
  engine::RectTransform* rect = engine::RectTransform::ensure(*object);
  const engine::Vec2 at = UIAnimManager::GetPosBy(*rect, gunsim::MovePosition::TopScreenEdge);
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 0);
  EXPECT_TRUE(log().containsPrefix("[UIAnimaion] GetPosition: Loose "));
}

}  // namespace
