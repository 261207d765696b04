// The tea-break wait: its overlay, its callbacks at the dispatcher's next drain, scaled time, the
// forced end, a replacing wait, and the component disabled.
#include <gtest/gtest.h>

#include "tests/ads/overlay_fixture.h"

namespace overlay_testing {
namespace {

using gunsim::UIWaitScreen;

class UIWaitScreenTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    BuildOverlay({{"break_wide"}, {}, true});
    wait = engine::createObject("UIWaitScreen")->addComponent<UIWaitScreen>();
    Step();
  }
  UIWaitScreen* wait = nullptr;
  int started = 0;
  int completed = 0;
};

TEST_F(UIWaitScreenTest, AWaitShowsTheOverlayAndCompletesOnceAfterItsTime) {
  wait->_waitForLoading(
      "Time to break!", 5, [&] { ++started; }, [&] { ++completed; });
  EXPECT_EQ(started, 0) << "queued, not run inside the call";
  EXPECT_TRUE(wait->IsWaiting());
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(SpinnerShown());
  EXPECT_TRUE(PictureShown());
  EXPECT_EQ(PictureName(), "break_wide");
  EXPECT_EQ(Label(), "TIME TO BREAK!");
  Step();
  EXPECT_EQ(started, 1);

  Advance(4.9);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(ContentShown());
  Advance(0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(wait->IsWaiting());
  Advance(1.0);
  EXPECT_FALSE(ContentShown());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(started, 1);
}

TEST_F(UIWaitScreenTest, TheCompletionRunsAtTheNextDrainNotInsideTheRoutineStep) {
  // The wait is over in the routine phase of some frame; the dispatcher drains in the update phase of
  // the next, so there is exactly one frame in which the overlay is told to hide and the completion
  // has not yet run.
  bool sawGapFrame = false;
  wait->_waitForLoading("m", 0.5f, nullptr, [&] { ++completed; });
  for (int frame = 0; frame < 60 && completed == 0; ++frame) {
    Step();
    if (completed == 0 && log().contains("AdsLoading HideLoading")) sawGapFrame = true;
  }
  EXPECT_TRUE(sawGapFrame);
  EXPECT_EQ(completed, 1);
}

TEST_F(UIWaitScreenTest, TheWaitCountsScaledTime) {
  wait->_waitForLoading("m", 2, nullptr, [&] { ++completed; });
  engine::Time::setTimeScale(0);
  Advance(10);
  EXPECT_EQ(completed, 0) << "stands still while a full-screen ad holds the time scale at 0";
  EXPECT_TRUE(wait->IsWaiting());
  engine::Time::setTimeScale(0.5f);
  Advance(3.8);
  EXPECT_EQ(completed, 0);
  Advance(0.4);
  EXPECT_EQ(completed, 1);
}

TEST_F(UIWaitScreenTest, AForcedHideNeverCompletes) {
  wait->_waitForLoading("Wait a minute!", 5, nullptr, [&] { ++completed; });
  Advance(1);
  wait->_forceHide();
  EXPECT_FALSE(wait->IsWaiting());
  EXPECT_TRUE(log().contains("AdsLoading HideLoading"));
  EXPECT_TRUE(ContentShown()) << "hides over 0.25 s";
  Advance(0.3);
  EXPECT_FALSE(ContentShown());
  Advance(10);
  EXPECT_EQ(completed, 0);
}

TEST_F(UIWaitScreenTest, ASecondWaitReplacesTheFirst) {
  int firstCompleted = 0;
  wait->_waitForLoading(
      "first", 2, [&] { ++started; }, [&] { ++firstCompleted; });
  Advance(1);
  wait->_waitForLoading(
      "second", 3, [&] { ++started; }, [&] { ++completed; });
  EXPECT_EQ(Label(), "SECOND");
  Advance(1.5);  // past the first wait's end
  EXPECT_EQ(firstCompleted, 0);
  EXPECT_TRUE(wait->IsWaiting());
  Advance(2);
  EXPECT_EQ(firstCompleted, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(started, 2);
}

TEST_F(UIWaitScreenTest, DisablingTheComponentDropsTheWait) {
  wait->_waitForLoading("m", 1, nullptr, [&] { ++completed; });
  wait->object().setActive(false);
  EXPECT_FALSE(wait->IsWaiting());
  wait->object().setActive(true);
  Advance(3);
  EXPECT_EQ(completed, 0);
}

TEST_F(UIWaitScreenTest, AWaitAskedOfAnInactiveWaitScreenIsNotLeftRunning) {
  wait->object().setActive(false);
  wait->_waitForLoading("m", 1, nullptr, [&] { ++completed; });
  EXPECT_FALSE(wait->IsWaiting()) << "no routine runs, so no wait is running";
  Advance(2);
  EXPECT_FALSE(wait->IsWaiting());
  EXPECT_EQ(completed, 0);

  // Once active again it waits as usual.
  wait->object().setActive(true);
  wait->_waitForLoading("m", 1, nullptr, [&] { ++completed; });
  EXPECT_TRUE(wait->IsWaiting());
  Advance(1.5);
  EXPECT_EQ(completed, 1);
}

TEST_F(UIWaitScreenTest, MissingCallbacksAreSkipped) {
  wait->_waitForLoading("m", 0.5f, nullptr, nullptr);
  Advance(1);
  EXPECT_FALSE(wait->IsWaiting());
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

TEST_F(UIWaitScreenTest, TheWaitScreenIsKeptAcrossSceneLoads) {
  EXPECT_TRUE(wait->object().keptAcrossLoads());
  EXPECT_EQ(UIWaitScreen::Instance(), wait);
}

}  // namespace
}  // namespace overlay_testing
