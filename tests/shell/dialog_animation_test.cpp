// The dialog pop-in and pop-out curves, timed on real time so they play the same at time scale 0,
// and the instant show and close of a dialog without an animated part.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "tests/shell/menu_test_scene.h"

namespace menu_test {
namespace {

class DialogAnimationTest : public MenuFixture, public ::testing::WithParamInterface<float> {
 protected:
  // Runs frames until `seconds` have passed since the animation began (it first moves in the frame
  // after the call that started it), returning the largest scale seen on the way.
  float RunTo(double seconds) {
    float highest = -1;
    while (elapsed_ + 1e-9 < seconds) {
      Step();
      elapsed_ += app().config().fixedStep;
      if (engine::Ref<DialogA> d(DialogA::Instance()); d) highest = std::max(highest, ScaleOf(d.get()));
    }
    return highest;
  }
  void RestartClock() { elapsed_ = 0; }
  double elapsed_ = 0;
};

TEST_P(DialogAnimationTest, ShowPopsInFromZeroWithAnOvershoot) {
  engine::Time::setTimeScale(GetParam());
  DialogA::Open();
  RestartClock();
  EXPECT_FLOAT_EQ(ScaleOf(DialogA::Instance()), 0.0f);
  EXPECT_FLOAT_EQ(DialogA::Instance()->object().getComponent<engine::CanvasGroup>()->alpha(), 1.0f);

  float highest = RunTo(0.19);
  EXPECT_GT(highest, 1.0f) << "out-back overshoots before 0.2 s";
  RunTo(0.2);
  EXPECT_NEAR(ScaleOf(DialogA::Instance()), 1.0f, 1e-3);
  RunTo(0.3);
  EXPECT_NEAR(ScaleOf(DialogA::Instance()), 0.95f, 1e-3);
  RunTo(0.4);
  EXPECT_NEAR(ScaleOf(DialogA::Instance()), 1.0f, 1e-3);
  RunTo(0.5);
  EXPECT_FLOAT_EQ(ScaleOf(DialogA::Instance()), 1.0f);
}

TEST_P(DialogAnimationTest, HidePuffsThenShrinksAndTheManagerDestroysIt) {
  DialogA::Open();
  Advance(0.5);
  engine::Time::setTimeScale(GetParam());
  engine::Ref<DialogA> dialog(DialogA::Instance());
  DialogA::Close();
  RestartClock();
  RunTo(0.1);
  EXPECT_NEAR(ScaleOf(dialog.get()), 1.05f, 1e-3);
  // Still open while it shrinks: listed and counted.
  EXPECT_TRUE(Listed(dialog.get()));
  RunTo(0.25);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(Listed(dialog.get()));
  RunTo(0.3 + 2.0 / 60);  // the end of the hide, and the frame that destroys the object
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(manager->dialogs.empty());
  EXPECT_EQ(DialogA::Instance(), nullptr);
}

TEST_P(DialogAnimationTest, HideShrinksToZeroAndOnlyThenCloses) {
  // A dialog that is only deactivated when closed, so its part can still be measured afterwards.
  KeptDialog::Open();
  Advance(0.5);
  engine::Time::setTimeScale(GetParam());
  engine::Ref<KeptDialog> dialog(KeptDialog::Instance());
  KeptDialog::Close();
  RestartClock();
  RunTo(0.3 - 2.0 / 60);
  EXPECT_GT(ScaleOf(dialog.get()), 0.0f);
  EXPECT_TRUE(dialog->object().activeSelf()) << "closed only when the hide ends";
  RunTo(0.3);
  ASSERT_TRUE(dialog);
  EXPECT_FLOAT_EQ(ScaleOf(dialog.get()), 0.0f);
  EXPECT_FALSE(dialog->object().activeSelf());
  EXPECT_TRUE(manager->dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DialogAnimationTest, ::testing::Values(1.0f, 0.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return info.param == 0 ? std::string("TimeScale0") : std::string("TimeScale1");
                         });

class DialogWithoutAnimationTest : public MenuFixture {};

TEST_F(DialogWithoutAnimationTest, ShowsAtOnceAndClosesAtOnce) {
  PlainDialog::Open();
  engine::Ref<PlainDialog> dialog(PlainDialog::Instance());
  auto* group = dialog->object().getComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "a canvas group is added when missing";
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(Listed(dialog.get()));

  PlainDialog::Close();  // the finish runs at once, so the close reaches the manager at once
  EXPECT_TRUE(manager->dialogs.empty());
  Step();
  EXPECT_FALSE(dialog);
}

TEST_F(DialogWithoutAnimationTest, ShowRunsItsFinishAtOnceAndHideLeavesTheAlphaAlone) {
  PlainDialog::Open();
  auto* dialog = PlainDialog::Instance();
  int shown = 0, hidden = 0;
  gunsim::DialogExtension::Show(dialog, [&] { ++shown; });
  EXPECT_EQ(shown, 1);
  dialog->object().getComponent<engine::CanvasGroup>()->setAlpha(0.5f);
  gunsim::DialogExtension::Hide(dialog, [&] { ++hidden; });
  EXPECT_EQ(hidden, 1);
  EXPECT_FLOAT_EQ(dialog->object().getComponent<engine::CanvasGroup>()->alpha(), 0.5f);
}

}  // namespace
}  // namespace menu_test
