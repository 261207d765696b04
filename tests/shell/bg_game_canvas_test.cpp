// Background fitting: cover with IsUseMaxSize, shrink to fit without it, never enlarge, and leave an
// empty rectangle alone.
#include <gtest/gtest.h>

#include "engine/camera/screen_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "shell/screens/bg_game_canvas.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::BgGameCanvas;

TEST(BgGameCanvasFitScale, CoversOrFitsWithoutEverEnlarging) {
  struct Case {
    const char* name;
    float w, h, rw, rh;
    bool useMax;
    std::optional<float> expected;
  };
  // The ratios are canvas / background per side. Cover takes the larger one and may exceed 1; fit
  // takes the smaller one and only if it is below 1. For 1080 x 1920 over 1200 x 2000 they are 0.9
  // and 0.96, so fit gives 0.9 and cover 0.96. No value means the scale is left as it is, as for a
  // zero side, which has no ratio.
  const Case cases[] = {
      {"taller canvas, cover", 1080, 2340, 1080, 1920, true, 2340.f / 1920.f},
      {"taller canvas, fit: both ratios at least 1", 1080, 2340, 1080, 1920, false, std::nullopt},
      {"larger background, fit", 1080, 1920, 1200, 2000, false, 0.9f},
      {"larger background, cover", 1080, 1920, 1200, 2000, true, 0.96f},
      {"one side too large, fit", 1080, 1920, 1000, 2400, false, 0.8f},
      {"empty rectangle", 1080, 1920, 0, 1920, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<float> scale = BgGameCanvas::FitScale(c.w, c.h, c.rw, c.rh, c.useMax);
    // Stops at a mismatch, so that expected surely holds a value when scale does.
    ASSERT_EQ(scale.has_value(), c.expected.has_value());
    if (scale) {
      EXPECT_FLOAT_EQ(*scale, *c.expected);
    }
  }
}

class BgGameCanvasTest : public testing_support::AppFixture {};

TEST_F(BgGameCanvasTest, ScalesTheBackgroundOnceAtItsFirstFrame) {
  engine::ScreenMetrics::current().setSize(1080, 2340);
  engine::SceneObject* canvasObject = engine::createObject("Canvas");
  engine::RectTransform::ensure(*canvasObject);
  auto* canvas = canvasObject->addComponent<engine::Canvas>();
  canvasObject->addComponent<engine::CanvasScaler>();  // 1080 x 1920, matching the width
  engine::SceneObject* background = engine::createObject("Background", canvasObject);
  engine::RectTransform::ensure(*background)->setSizeDelta({1080, 1920});
  auto* fitter = background->addComponent<BgGameCanvas>();
  // Assigned after addComponent() and still in time, since the fitting waits for the first frame.
  fitter->_canvas = canvas;
  Step();
  EXPECT_FLOAT_EQ(background->transform().localScale().x, 1.21875f);
  EXPECT_FLOAT_EQ(background->transform().localScale().y, 1.21875f);
  // Put back to 1 by hand: a fitter that worked in every frame would return it to 2340 / 1920 =
  // 1.21875.
  background->transform().setLocalScale({1, 1, 1});
  Step();
  EXPECT_FLOAT_EQ(background->transform().localScale().x, 1.f) << "only at the first frame";
}

}  // namespace
