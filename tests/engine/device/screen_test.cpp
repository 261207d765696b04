// Screen size, safe area and the delayed report of orientation requests.
#include <gtest/gtest.h>

#include "engine/camera/screen_metrics.h"
#include "engine/device/screen_service.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::ScreenOrientation;
using engine::ScreenService;

// Checks how a requested orientation becomes the reported one and how size and safe area follow
// it. A request waits for a set number of frames, whereas turnDevice takes effect at once, which
// the tests use to reach a known state. Width, height and safe area change together with the
// reported orientation, and the metrics read by cameras and canvases show the same values.
class Screen : public testing_support::AppFixture {
 protected:
  ScreenService& screen() { return ScreenService::current(); }
};

TEST_F(Screen, DefaultsToPortraitPhone) {
  EXPECT_EQ(screen().width(), 1080);
  EXPECT_EQ(screen().height(), 1920);
  EXPECT_EQ(screen().orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(screen().safeArea(), (engine::Rect{0, 0, 1080, 1920}));
}

TEST_F(Screen, OrientationIsReportedOnlyAfterTheConfiguredFrames) {
  for (int delay : {1, 3, 10}) {
    SCOPED_TRACE(delay);
    // From the second round on the screen is still in landscape, so it is put back to portrait
    // before the next request.
    screen().turnDevice(ScreenOrientation::Portrait);
    screen().setOrientationDelayFrames(delay);
    screen().requestOrientation(ScreenOrientation::LandscapeLeft);
    // Runs one frame fewer than the delay: for 3, frames 1 and 2 still show portrait and the step
    // after the loop turns. For 1 the loop does not run.
    for (int frame = 1; frame < delay; ++frame) {
      Step();
      EXPECT_EQ(screen().orientation(), ScreenOrientation::Portrait) << "frame " << frame;
      EXPECT_EQ(screen().width(), 1080);
    }
    Step();
    EXPECT_EQ(screen().orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen().width(), 1920);
    EXPECT_EQ(screen().height(), 1080);
    EXPECT_FALSE(screen().pendingOrientation());
  }
}

TEST_F(Screen, TurnIsVisibleFromTheFirstPerFrameCallOfItsFrame) {
  // Notes the orientation from inside the frame, where a component would read it, and not after
  // the frame has ended.
  struct Poller : engine::Component {
    std::vector<ScreenOrientation> seen;
    void onUpdate() override { seen.push_back(ScreenService::current().orientation()); }
  };
  auto* poller = world().createObject("poller")->addComponent<Poller>();
  // With a delay of 2 the second onUpdate must already see landscape, so the turn has to be
  // applied before components update.
  screen().setOrientationDelayFrames(2);
  screen().requestOrientation(ScreenOrientation::LandscapeLeft);
  Step(3);
  EXPECT_EQ(poller->seen,
            (std::vector<ScreenOrientation>{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft,
                                            ScreenOrientation::LandscapeLeft}));
}

TEST_F(Screen, RequestsWithoutDelayOrForTheCurrentOrientation) {
  // Without a delay the request is reported inside the call itself, before any step.
  screen().setOrientationDelayFrames(0);
  screen().requestOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(screen().orientation(), ScreenOrientation::LandscapeLeft);

  // Asking back for what is already reported cancels a turn still on its way.
  screen().setOrientationDelayFrames(2);
  // This turn would be due after two frames; the next request withdraws it, and five frames give
  // it ample time to show if it were still pending.
  screen().requestOrientation(ScreenOrientation::Portrait);
  screen().requestOrientation(ScreenOrientation::LandscapeLeft);
  Step(5);
  EXPECT_EQ(screen().orientation(), ScreenOrientation::LandscapeLeft);

  // AutoRotation is recorded and turns nothing.
  screen().requestOrientation(ScreenOrientation::AutoRotation);
  Step(5);
  EXPECT_EQ(screen().orientation(), ScreenOrientation::LandscapeLeft);
  // Four requests were made, and the cancelled one, the cancelling one and AutoRotation are
  // counted as well.
  EXPECT_EQ(screen().orientationRequests().size(), 4u);
}

TEST_F(Screen, SafeAreaTurnsWithTheDevice) {
  // A notch of 80 px at the top and a home bar of 40 px at the bottom of the upright phone.
  screen().setSafeAreaInsets({0, 0, 80, 40});
  // The rectangles start at the bottom left. Upright, y begins at the 40 px bar and the height is
  // 1920 - 80 - 40 = 1800; upside down, y begins at the 80 px notch. In landscape the same insets
  // move to the x axis.
  struct Case {
    ScreenOrientation orientation;
    engine::Rect safe;
  } cases[] = {
      {ScreenOrientation::Portrait, {0, 40, 1080, 1800}},
      {ScreenOrientation::PortraitUpsideDown, {0, 80, 1080, 1800}},
      {ScreenOrientation::LandscapeLeft, {80, 0, 1800, 1080}},
      {ScreenOrientation::LandscapeRight, {40, 0, 1800, 1080}},
  };
  for (const auto& c : cases) {
    screen().turnDevice(c.orientation);
    EXPECT_EQ(screen().safeArea(), c.safe) << engine::enumName(c.orientation);
  }
}

TEST_F(Screen, CamerasAndCanvasesSeeTheTurnedScreen) {
  screen().setSafeAreaInsets({0, 0, 80, 0});
  screen().setOrientationDelayFrames(1);
  screen().requestOrientation(ScreenOrientation::LandscapeLeft);
  // Taken before the turn and kept, so it must read the live size and not a copy from when it was
  // fetched.
  auto& metrics = engine::ScreenMetrics::current();
  EXPECT_EQ(metrics.width(), 1080);
  Step();
  EXPECT_EQ(metrics.width(), 1920);
  EXPECT_EQ(metrics.height(), 1080);
  // The notch now takes 80 px from the left: 1920 - 80 = 1840.
  EXPECT_EQ(metrics.safeArea(), (engine::Rect{80, 0, 1840, 1080}));
}

}  // namespace
