// The tween kinds: positions, scales, renderer and material colours, alpha and the listener volume.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/audio_tweens.h"
#include "engine/tween/renderer_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_service.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Runs each kind of tween on a real object and compares the property with its exact or worked-out
// value. The tests change the same object by hand or through a second tween while the first one
// runs, to show which parts of a value a tween writes and which it leaves alone. Lifetime and
// completion by id are checked on a material and on the listener volume.
class TweenKinds : public testing_support::AppFixture {};

TEST_F(TweenKinds, WorldPositionUnderAMovedAndScaledParent) {
  auto* parent = world().createObject("parent");
  auto* child = world().createObject("child", parent);
  parent->transform().setPosition({100, 0, 0});
  parent->transform().setLocalScale({2, 2, 2});
  tweenPosition(child->transform(), {110, 5, 0}, 0.1);
  tweenPositionY(parent->transform(), 3, 0.1).setDelay(0.2);
  // At 0.15 s the child's tween is over and the parent's is still in its delay. The child's local
  // x is (110 - 100) / 2 = 5 and its local y 5 / 2 = 2.5.
  Advance(0.15);
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 110, 1e-4);
  EXPECT_NEAR(p.y, 5, 1e-4);
  EXPECT_NEAR(child->transform().localPosition().x, 5, 1e-4);
  Advance(0.2);
  EXPECT_NEAR(parent->transform().position().y, 3, 1e-5);
  // The parent's 3 plus the child's local 2.5 times the scale 2 gives 8.
  EXPECT_NEAR(child->transform().position().y, 8, 1e-4) << "the child moves with its parent";
}

TEST_F(TweenKinds, OneAxisLeavesTheOthersAlone) {
  auto* gun = world().createObject("gun");
  gun->transform().setLocalPosition({1, 2, 3});
  tweenLocalX(gun->transform(), -45, 0.2);
  tweenLocalZ(gun->transform(), 9, 0.1);
  Advance(0.05);
  // Only y is changed, in mid-tween; a tween that wrote the whole vector from its start values
  // would put y back to 2.
  gun->transform().setLocalPosition(
      {gun->transform().localPosition().x, 7, gun->transform().localPosition().z});
  Advance(0.3);
  EXPECT_EQ(gun->transform().localPosition(), (Vec3{-45, 7, 9}));
}

TEST_F(TweenKinds, SpriteAndMaterialColours) {
  auto* sprite = world().createObject("hand")->addComponent<SpriteRenderer>();
  sprite->setColor({1, 1, 1, 1});
  auto material = std::make_shared<Material>("gun", Color{1, 0, 0, 1});
  tweenColor(*sprite, {0, 0, 0, 1}, 0.1).setEase(Ease::Linear);
  tweenAlpha(*material, 0.25f, 0.1);
  Advance(0.05);
  EXPECT_NEAR(sprite->color().r, 0.5f, 0.02f);
  // An alpha tween changes only the alpha.
  material->setColor({0, 1, 0, material->color().a});
  Advance(0.1);
  EXPECT_EQ(sprite->color(), (Color{0, 0, 0, 1}));
  EXPECT_EQ(material->color(), (Color{0, 1, 0, 0.25f}));
  tweenAlpha(*sprite, 0, 1);
  // The colour tween has ended by now, so only the alpha tween is counted.
  EXPECT_EQ(tweens().kill(*sprite), 1);
}

TEST_F(TweenKinds, MaterialTweenEndsWhenTheMaterialIsReleased) {
  auto material = std::make_shared<Material>();
  int updates = 0;
  tweenColor(*material, Color::black(), 1).onUpdate([&] { ++updates; });
  Step();
  // This drops the test's only reference. If the tween held one of its own, the material would
  // live on and the updates would pass 1.
  material.reset();
  Step(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenKinds, VolumeFadeCompletedByIdThenFadedBack) {
  // An ad opens (fade to 0 over 0.25 s), then closes 0.1 s later (fade to 1 over 1 s).
  auto fade = [](float end, double duration) {
    // Completing comes before the new tween is made, so the new fade starts from the old one's
    // end. On the first call there is no fade to complete.
    tweens().complete("SetVolumeFade");
    tweenListenerVolume(end, duration).setId("SetVolumeFade").setUnscaledTime();
  };
  fade(0, 0.25);
  Time::setTimeScale(0);
  Advance(0.1);
  EXPECT_GT(AudioListener::volume(), 0.f);
  EXPECT_LT(AudioListener::volume(), 1.f);
  Time::setTimeScale(1);
  fade(1, 1);
  EXPECT_EQ(AudioListener::volume(), 0.f) << "the running fade jumps to its end";
  Advance(0.5);
  // Halfway through, the default out-quad stands at 0.75.
  EXPECT_GT(AudioListener::volume(), 0.5f);
  Advance(0.6);
  EXPECT_EQ(AudioListener::volume(), 1.f);
  EXPECT_FALSE(tweens().isTweening("SetVolumeFade"));
}

}  // namespace
