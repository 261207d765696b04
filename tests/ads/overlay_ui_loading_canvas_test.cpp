// The loading screen: its bar follows the overlay and never goes back, it survives a missing overlay,
// its first frame notes the canvas size, and its play button opens the home scene.
#include <gtest/gtest.h>

#include "engine/camera/screen_metrics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "shell/constants/sc_static.h"
#include "shell/screens/ui_loading_canvas.h"
#include "tests/ads/overlay_fixture.h"

namespace overlay_testing {
namespace {

using gunsim::AdsLoading;
using gunsim::UILoadingCanvas;

// BuildScreen makes a complete loading screen, and the Step after it runs the first frame, which
// notes the canvas size and starts the bar. From then on progress flows from the overlay's slider
// through the screen's frame update into the fill image, with Max() holding the highest value so
// that a falling slider does not pull the bar down. The overlay is optional, so a test that wants
// progress calls BuildOverlay itself.
class UILoadingCanvasTest : public OverlayFixture {
 protected:
  UILoadingCanvas* BuildScreen() {
    engine::SceneObject* root = engine::createObject("LoadingCanvas");
    engine::RectTransform::ensure(*root);
    auto* canvas = root->addComponent<engine::Canvas>();
    root->addComponent<engine::CanvasScaler>();
    engine::SceneObject* content = engine::createObject("Content", root);
    // The order of these children counts: HideUILoading goes by index, hiding the first three and
    // showing the rest, here "Play".
    for (const char* name : {"Logo", "Bar", "Tip", "Play"}) engine::createObject(name, content);
    auto* fill = engine::createObject("Fill", root)->addComponent<engine::Image>();
    // Starts half full, so that an empty bar after the first frame is the screen's doing.
    fill->setFillAmount(0.5f);
    auto* play = content->findChild("Play")->addComponent<engine::Button>();
    auto* screen = root->addComponent<UILoadingCanvas>();
    screen->fillImage = fill;
    screen->btnPlay = play;
    screen->canvas = canvas;
    screen->content = content;
    return screen;
  }
  static float Fill(UILoadingCanvas* screen) { return screen->fillImage->fillAmount(); }
};

TEST_F(UILoadingCanvasTest, TheBarFollowsTheOverlayAndNeverGoesBack) {
  BuildOverlay();
  // Set before the screen's first frame, because that is when the canvas size is noted.
  engine::ScreenMetrics::current().setSize(1080, 2340);
  UILoadingCanvas* screen = BuildScreen();
  Step();
  EXPECT_FLOAT_EQ(Fill(screen), 0.f);
  EXPECT_FLOAT_EQ(gunsim::ScStatic::SizeCanvas.x, 1080.f);
  EXPECT_FLOAT_EQ(gunsim::ScStatic::SizeCanvas.y, 2340.f);

  AdsLoading::SetUpdate("Ads Manager initialize...", 0.7f, 0.5f, true);
  Advance(1);
  EXPECT_FLOAT_EQ(Fill(screen), 0.7f);
  AdsLoading::HideLoading();  // the slider runs to 1 and rests at 0 again
  Advance(1);
  EXPECT_FLOAT_EQ(AdsLoading::instance->precent(), 0.f);
  // Not compared with exactly 1: the slider reaches 1 and drops to 0 in one tween step, so the bar
  // only sees the value just before.
  EXPECT_GT(Fill(screen), 0.99f);
  EXPECT_GT(screen->Max(), 0.99f);
}

TEST_F(UILoadingCanvasTest, WithoutAnOverlayTheBarKeepsItsValue) {
  UILoadingCanvas* screen = BuildScreen();
  Step();
  // Sets the bar directly; the frames that follow find no overlay and must leave the value alone.
  screen->SetSlide(0.3f);
  Advance(0.5);
  EXPECT_FLOAT_EQ(Fill(screen), 0.3f);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

TEST_F(UILoadingCanvasTest, ThePlayButtonLoadsTheHomeScene) {
  bool built = false;
  app().scenes().registerScene(gunsim::ScStatic::MODE_SHOOTING, [&](engine::Application&) { built = true; });
  UILoadingCanvas* screen = BuildScreen();
  Step();
  screen->btnPlay->press();
  // The press only asks for the scene, so a step is taken before looking at the result.
  Step();
  EXPECT_TRUE(built);
  EXPECT_EQ(engine::activeSceneName(), "GameShooting");
}

TEST_F(UILoadingCanvasTest, HidingTheLoadingPartsShowsAllButTheFirstThree) {
  UILoadingCanvas* screen = BuildScreen();
  engine::SceneObject* content = screen->content.get();
  // Switched off first, so the check below proves that the call turns it on and does not just
  // leave it alone.
  content->child(3)->setActive(false);
  screen->HideUILoading();
  EXPECT_FALSE(content->child(0)->activeSelf());
  EXPECT_FALSE(content->child(2)->activeSelf());
  EXPECT_TRUE(content->child(3)->activeSelf());

  // Fewer than three parts: no reach past the end.
  engine::destroy(content->child(3));
  // Taken from the end, so index 2 still means the same child whether or not the first destruction
  // has taken effect.
  engine::destroy(content->child(2));
  Step();
  screen->HideUILoading();
  EXPECT_EQ(content->childCount(), 2u);
}

}  // namespace
}  // namespace overlay_testing
