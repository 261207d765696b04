// The fill bar: it follows the overlay's progress, never goes back until the overlay hides, and keeps
// its value without an overlay.
#include <gtest/gtest.h>

#include "tests/ads/overlay_fixture.h"

namespace overlay_testing {
namespace {

using gunsim::AdsLoading;
using gunsim::FillLoading;

class FillLoadingTest : public OverlayFixture {
 protected:
  FillLoading* BuildBar() {
    engine::SceneObject* object = engine::createObject("Fill");
    auto* image = object->addComponent<engine::Image>();
    image->setFillAmount(0);
    auto* bar = object->addComponent<FillLoading>();
    bar->fillImage = image;
    return bar;
  }
  static float Fill(FillLoading* bar) { return bar->fillImage->fillAmount(); }
};

TEST_F(FillLoadingTest, TheBarNeverGoesBackUntilTheOverlayHides) {
  BuildOverlay();
  FillLoading* bar = BuildBar();
  EXPECT_EQ(FillLoading::instance.get(), bar);
  AdsLoading::SetUpdate("Checking UMP...", 0.3f, 0.5f, true);
  Advance(1);
  AdsLoading::SetUpdate("Ads Manager initialize...", 0.7f, 0.5f, true);
  Advance(1);
  EXPECT_FLOAT_EQ(Fill(bar), 0.7f);
  AdsLoading::SetUpdate("back", 0.2f, 0.5f, true);
  Advance(1);
  ASSERT_FLOAT_EQ(AdsLoading::instance->precent(), 0.2f);
  EXPECT_FLOAT_EQ(Fill(bar), 0.7f);

  AdsLoading::HideLoading();  // every hide resets the bar's highest value
  EXPECT_FLOAT_EQ(bar->Max(), 0.f);
  Advance(1);
  // The bar follows the hiding run towards 1 (the last step to 1 and the drop to 0 come in one tween
  // step, between two of its updates) and does not fall with the slider.
  EXPECT_GT(Fill(bar), 0.99f);
  EXPECT_FLOAT_EQ(AdsLoading::instance->precent(), 0.f);
}

TEST_F(FillLoadingTest, WithoutAnOverlayTheBarKeepsItsValue) {
  BuildOverlay();
  FillLoading* bar = BuildBar();
  AdsLoading::SetUpdate("step", 0.5f, 0.1f, false);
  Advance(0.5);
  engine::destroy(&AdsLoading::instance->object());
  Advance(0.5);
  EXPECT_FLOAT_EQ(Fill(bar), 0.5f);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

TEST_F(FillLoadingTest, TheLatestBarIsTheInstanceAndAHideWithoutABarIsFine) {
  BuildOverlay();
  FillLoading* first = BuildBar();
  FillLoading* second = BuildBar();
  EXPECT_EQ(FillLoading::instance.get(), second);
  engine::destroy(&second->object());
  Step();
  EXPECT_EQ(FillLoading::instance.get(), nullptr) << "the destruction of the latest clears it";
  (void)first;
  AdsLoading::HideLoading();
  Advance(0.5);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

}  // namespace
}  // namespace overlay_testing
