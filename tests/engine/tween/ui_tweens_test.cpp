// UI tweens: anchored positions, canvas-group and graphic alpha, slider values, and which targets they
// share with transform tweens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_factory.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Covers the tweens that act on UI components: anchored positions, alpha and colour of groups and
// graphics, and slider values. Elements get a RectTransform first, and the tweens then run through
// the same service and clock as the other kinds. One test settles what counts as the same target
// when tweens are killed by object.
class UiTweens : public testing_support::AppFixture {
 protected:
  RectTransform* rect(const char* name) { return RectTransform::ensure(*world().createObject(name)); }
};

TEST_F(UiTweens, AnchoredPositionSlidesInOnUnscaledTime) {
  RectTransform* panel = rect("panel");
  panel->setAnchoredPosition({0, -1920});
  tweenAnchoredPosition(*panel, {0, 0}, 0.25).setEase(Ease::OutCubic).setUnscaledTime();
  Time::setTimeScale(0);
  Advance(0.1);
  // The tween is as old as the clock here, so the clock gives its progress: 0.1 / 0.25 = 0.4.
  // Out-cubic is then 1 - 0.6^3 = 0.784, which leaves y at -1920 * 0.216 = -414.72.
  float t = float(Time::unscaledTime() / 0.25);
  EXPECT_NEAR(panel->anchoredPosition().y, -1920 * (1 - evaluateEase(Ease::OutCubic, t)), 0.01f);
  Advance(0.15);
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, 0}));

  Time::setTimeScale(1);
  // Only x may move; y keeps the 0 it reached above.
  tweenAnchoredPositionX(*panel, 300, 0.1);
  Advance(0.2);
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{300, 0}));
}

// Three tweens reach the element by different routes: a plain number tied on with setTarget, a
// scale on its transform and an anchored position. The fourth belongs to a CanvasGroup on the same
// object, which shares the object but not the target, so it survives the first kill.
TEST_F(UiTweens, RectangleAndItsTransformAreOneTargetTheCanvasGroupAnother) {
  RectTransform* element = rect("element");
  auto* group = element->object().addComponent<CanvasGroup>();
  int completions = 0;
  tweenNumber(0, 1, 1, nullptr).setTarget(*element).onComplete([&] { ++completions; });
  tweenLocalScale(element->transform(), {2, 2, 2}, 1).onComplete([&] { ++completions; });
  tweenAnchoredPositionY(*element, 50, 1).onComplete([&] { ++completions; });
  tweenAlpha(*group, 0, 1).onComplete([&] { ++completions; });
  Step();
  EXPECT_TRUE(tweens().isTweening(element->transform()));
  EXPECT_EQ(tweens().kill(*element, true), 3) << "every tween of the rectangle and of its transform";
  EXPECT_EQ(completions, 3);
  EXPECT_TRUE(tweens().isTweening(*group));
  EXPECT_EQ(tweens().kill(*group, true), 1);
  EXPECT_EQ(group->alpha(), 0);
}

TEST_F(UiTweens, GraphicAlphaKeepsItsColour) {
  auto* image = world().createObject("image")->addComponent<Image>();
  image->setColor({1, 0, 0, 1});
  tweenAlpha(*image, 0.5f, 0.1);
  Advance(0.2);
  EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.5f}));
  // Unlike the alpha tween, this one writes all four parts, so alpha also goes from 0.5 back to 1.
  tweenColor(*image, {0, 0, 1, 1}, 0.1);
  Advance(0.2);
  EXPECT_EQ(image->color(), (Color{0, 0, 1, 1}));
}

TEST_F(UiTweens, SliderValueNotifiesAndEndsExactly) {
  auto* object = world().createObject("loading");
  RectTransform::ensure(*object);
  auto* slider = object->addComponent<Slider>();
  std::vector<float> seen;
  slider->onValueChanged().addListener([&](float v) { seen.push_back(v); });
  tweenSliderValue(*slider, 1, 0.25).setEase(Ease::Linear);
  Advance(0.1);
  // Six of the fifteen frames: 6/15 = 0.4.
  EXPECT_NEAR(slider->value(), 0.4f, 0.01f);
  Advance(0.2);
  EXPECT_EQ(slider->value(), 1.f);
  // One event per frame of the 0.25 s, and none in the three frames after the end.
  EXPECT_EQ(seen.size(), 15u);
}

}  // namespace
