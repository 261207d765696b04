// The panel element's slides: where they start and end, their easing and length on real time, and
// the state every interruption ends in (a hide during a show, a show during a hide, a disable).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/easing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/ui_anim_base.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Counts what the base leaves to derived elements.
class CountingAnim : public gunsim::UIAnimBase {
 public:
  // Both counters rise only when a slide completes, so a slide that is dropped midway leaves them
  // unchanged.
  int showsCompleted = 0;
  int hidesCompleted = 0;

 protected:
  void _OnShowCompleted() override { ++showsCompleted; }
  void _OnHideCompleted() override { ++hidesCompleted; }
};

// Each test starts with an active element at (100, 50, 7) under a canvas. Run advances by seconds,
// Step by frames, and the tests read the position, the active flag and the counters in between.
class UIAnimBaseTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    engine::SceneObject* canvas = engine::createObject("Canvas");
    engine::RectTransform::ensure(*canvas);
    canvas->addComponent<engine::Canvas>();
    element = engine::createObject("Element", canvas);
    rect = element->addComponent<engine::RectTransform>();
    rect->setSizeDelta({200, 100});
    rect->setLocalPosition({100, 50, 7});
    // Added last, because the element takes its resting place from the position it has when it is
    // created.
    anim = element->addComponent<CountingAnim>();
  }
  Vec3 Position() const { return rect->localPosition(); }
  float ScaleX() const { return rect->localScale().x; }
  void Run(double seconds) { Advance(seconds); }

  engine::SceneObject* element = nullptr;
  engine::RectTransform* rect = nullptr;
  CountingAnim* anim = nullptr;
};

TEST_F(UIAnimBaseTest, TheRestingPlaceIsTakenAtCreationAndTheFirstStepFlattensZ) {
  EXPECT_EQ(anim->orginPos, (Vec2{100, 50}));
  anim->Show();
  // Read without a frame in between: Show itself puts the element at its starting offset.
  EXPECT_EQ(Position(), (Vec3{101, 51, 0})) << "defaults: one unit right and up, z at 0";
}

TEST_F(UIAnimBaseTest, AShowSlidesInWithItsEasingAndAHideSlidesOutAndDeactivates) {
  anim->offsetIn = {300, 0};
  anim->offsetOut = {0, -200};
  std::vector<std::string> calls;
  // The third callback is only stored here; it runs when a later Hide has finished.
  anim->Show([&calls] { calls.push_back("start"); }, [&calls] { calls.push_back("shown"); },
             [&calls] { calls.push_back("hidden"); });
  EXPECT_EQ(calls, std::vector<std::string>{"start"}) << "the start runs inside Show";
  Run(0.1);
  // A cubic ease-out, give or take the frame in which the tween took its first step.
  const auto at = [](double t) {
    // The slide goes from 400 to 100 in 0.25 seconds. At 0.1 seconds the ease has covered 1 -
    // 0.6^3 = 0.784 of the way, which gives x 164.8.
    return 400 - 300 * engine::evaluateEase(engine::Ease::OutCubic, float(t / 0.25));
  };
  EXPECT_GE(Position().x, at(0.1) - 0.01);
  // The upper bound allows a start up to two frames late, which gives about 218.
  EXPECT_LE(Position().x, at(0.1 - 2.0 / 60) + 0.01);
  Run(0.2);
  EXPECT_EQ(Position(), (Vec3{100, 50, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "shown"}));
  EXPECT_EQ(anim->showsCompleted, 1);

  anim->Hide();
  Run(0.1);
  EXPECT_LT(Position().y, 50.f);
  EXPECT_TRUE(element->activeSelf());
  Run(0.1);
  // The hide ends at the resting place plus offsetOut, 50 - 200 = -150, and only then is the
  // element deactivated.
  EXPECT_EQ(Position(), (Vec3{100, -150, 0}));
  EXPECT_FALSE(element->activeSelf());
  EXPECT_EQ(calls.back(), "hidden");
  EXPECT_EQ(anim->hidesCompleted, 1);
}

TEST_F(UIAnimBaseTest, BothSlidesRunWhileTheTimeScaleIsZero) {
  // On scaled time neither slide would advance, and the counts below would stay at zero.
  engine::Time::setTimeScale(0);
  anim->Show();
  Run(0.3);
  EXPECT_EQ(anim->showsCompleted, 1);
  anim->Hide();
  Run(0.3);
  EXPECT_FALSE(element->activeSelf());
}

TEST_F(UIAnimBaseTest, AHideDuringAShowDropsTheShowWhereItIs) {
  anim->offsetIn = {300, 0};
  int shown = 0;
  anim->Show({}, [&shown] { ++shown; });
  Run(0.1);
  const float midway = Position().x;
  ASSERT_GT(midway, 100.f);
  anim->Hide();
  Step(1);
  EXPECT_LE(Position().x, midway + 2) << "the hide starts from where the show was";
  Run(0.3);
  // A dropped show reports nothing: neither its callback nor the completion hook runs.
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(anim->showsCompleted, 0);
  EXPECT_FALSE(element->activeSelf());
}

TEST_F(UIAnimBaseTest, AShowDuringAHideDropsTheHideAndEndsShown) {
  int hidden = 0;
  anim->Show({}, {}, [&hidden] { ++hidden; });
  Run(0.3);
  anim->Hide();
  // Short enough to stop within the hide, which the ASSERT below confirms.
  Run(0.05);
  ASSERT_TRUE(anim->IsHiding());
  anim->Show();
  EXPECT_FALSE(anim->IsHiding());
  Run(0.3);
  EXPECT_TRUE(element->activeSelf());
  EXPECT_EQ(Position(), (Vec3{100, 50, 0}));
  EXPECT_EQ(hidden, 0) << "the dropped hide's callbacks never ran";
  EXPECT_EQ(anim->hidesCompleted, 0);
}

TEST_F(UIAnimBaseTest, DisablingDuringAShowFinishesItAtItsRestingPlace) {
  int shown = 0;
  anim->Show({}, [&shown] { ++shown; });
  Run(0.05);
  // Deactivating completes the show inside the call: the callback has run and the element is at
  // rest before any frame passes.
  element->setActive(false);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Position(), (Vec3{100, 50, 0}));
}

TEST_F(UIAnimBaseTest, DisablingDuringAHideFinishesItOnce) {
  anim->Show();
  Run(0.3);
  anim->Hide();
  Run(0.05);
  element->setActive(false);
  // The extra time would let a tween that survived the disable complete the hide a second time.
  Run(0.3);
  EXPECT_EQ(anim->hidesCompleted, 1);
  EXPECT_FALSE(element->activeSelf());
}

TEST_F(UIAnimBaseTest, ShowingAnInactiveElementThatPlaysOnEnableFinishesThatFirstShow) {
  anim->playonEnable = true;
  element->setActive(false);
  // Show activates the element, and enabling it starts a show of its own. The requested show
  // completes that one first, so the count is already 1 before any time has passed.
  anim->Show();
  EXPECT_EQ(anim->showsCompleted, 1) << "the enable's own show, finished by the requested one";
  Run(0.3);
  EXPECT_EQ(anim->showsCompleted, 2);
}

TEST_F(UIAnimBaseTest, EveryHideRunsTheCallbackTheLastShowStored) {
  int hidden = 0;
  anim->Show({}, {}, [&hidden] { ++hidden; });
  Run(0.3);
  anim->Hide();
  Run(0.3);
  // The element is reactivated without a new Show, so the second count shows that the stored
  // callback is kept after use.
  element->setActive(true);
  anim->Hide();
  Run(0.3);
  EXPECT_EQ(hidden, 2);
}

TEST_F(UIAnimBaseTest, AShowFromAHideCallbackKeepsTheElementOnScreen) {
  anim->Show();
  Run(0.3);
  // The callback starts a show while the hide is ending. The hide must not deactivate the element
  // after that, or the new show would be lost.
  anim->Hide([this] { anim->Show(); });
  Run(0.5);
  EXPECT_TRUE(element->activeSelf());
  EXPECT_EQ(Position(), (Vec3{100, 50, 0}));
}

TEST_F(UIAnimBaseTest, WithFadeAnOvershootingEaseOvershootsTheScaleButNotThePlace) {
  anim->useFade = true;
  anim->easeIn = engine::Ease::OutBack;
  anim->offsetIn = {-300, 0};
  anim->Show();
  EXPECT_EQ(ScaleX(), 0.f);
  float largest = 0, furthest = -1000;
  // Twenty frames of 1/60 second last longer than the 0.25 second slide, so both the overshoot and
  // the final values are seen.
  for (int i = 0; i < 20; ++i) {
    Step(1);
    largest = std::max(largest, ScaleX());
    furthest = std::max(furthest, Position().x);
  }
  EXPECT_GT(largest, 1.f);
  // The slide comes from x -200, so an overshoot in place would show as more than 100.
  EXPECT_LE(furthest, 100.f);
  EXPECT_EQ(ScaleX(), 1.f);
}

}  // namespace
