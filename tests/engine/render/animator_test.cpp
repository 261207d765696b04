// Animator parameters, states and timed transitions, as a gun's shoot, reload and scope use them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Checks how an Animator moves between states and how clips pose the objects below it. This
// controller is the shared ground: the parameters set by a test meet the transition conditions on
// the next step, while the one-shot states return to Idle when their length has run out. The first
// fixture uses the states without clips, so only timing matters there; the derived one adds clips
// and child objects. A fresh controller is made per call, so a test can change its copy freely.
std::shared_ptr<AnimatorController> gunController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Gun";
  c->parameters = {{"Shoot", false}, {"Reload", false}, {"Scope", false}};
  // A state is a name, a length in seconds, whether it loops, and a clip. The length does the
  // timing even with no clip. The order matters, because the clip tests pick states by index.
  c->states = {{"Idle", 1.0, true, nullptr},
               {"Shoot", 0.25, false, nullptr},
               {"Reload", 1.5, false, nullptr},
               {"Scoped", 0.5, true, nullptr}};
  // A transition is from, to, conditions, and whether it waits for the end of the state. An empty
  // source matches any state, and an empty condition list with the flag set leaves on time alone.
  c->transitions = {
      {"Idle", "Shoot", {{"Shoot", true}}, false},   {"Shoot", "Idle", {}, true},
      {"Idle", "Reload", {{"Reload", true}}, false}, {"Reload", "Idle", {}, true},
      {"", "Scoped", {{"Scope", true}}, false},      {"Scoped", "Idle", {{"Scope", false}}, false},
  };
  return c;
}

class AnimatorTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    animator = world().createObject("Gun3D")->addComponent<Animator>();
    animator->setController(gunController());
  }
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BooleanParametersReadBack) {
  EXPECT_FALSE(animator->getBool("Shoot"));
  animator->setBool("Shoot", true);
  animator->setBool("Scope", true);
  EXPECT_TRUE(animator->getBool("Shoot"));
  EXPECT_TRUE(animator->getBool("Scope"));
  EXPECT_FALSE(animator->getBool("Reload"));

  // Writing an unknown name creates nothing, so the read still gives false. The write and the read
  // each log the message, hence a count of 2.
  animator->setBool("Shot", true);
  EXPECT_FALSE(animator->getBool("Shot"));
  EXPECT_EQ(log().count("Parameter 'Shot' does not exist."), 2);
}

TEST_F(AnimatorTest, StatesAreTimedByTheirClipLengths) {
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->setBool("Shoot", true);
  Step();
  EXPECT_EQ(animator->currentState(), "Shoot");
  // Cleared while the shot still plays; left true, it would send Idle straight back to Shoot.
  animator->setBool("Shoot", false);
  Advance(0.2);
  EXPECT_EQ(animator->currentState(), "Shoot");
  // The step that enters Shoot leaves it at 0 s, so only the 12 frames of Advance(0.2) count: 0.2
  // / 0.25 = 0.8. Three more frames reach the full length.
  EXPECT_NEAR(animator->normalizedTime(), 0.2 / 0.25, 1e-6);
  Advance(0.05);
  EXPECT_EQ(animator->currentState(), "Idle") << "the exit time is the clip's length";

  animator->setBool("Reload", true);
  Step();
  animator->setBool("Reload", false);
  Time::setTimeScale(0);  // animators follow the time scale
  // Twice the length of Reload, so an animator on unscaled time would have left the state by now.
  Advance(3);
  EXPECT_EQ(animator->currentState(), "Reload");
  Time::setTimeScale(1);
  Advance(1.5);
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionAndDisabledAnimator) {
  animator->setBool("Reload", true);
  Step();
  // Reload has only just begun and would wait for its end, but the any-state transition does not
  // wait.
  animator->setBool("Scope", true);
  Step();
  EXPECT_EQ(animator->currentState(), "Scoped") << "from any state";
  Advance(1);
  EXPECT_EQ(animator->currentState(), "Scoped") << "never re-entered from itself";
  // Scoped is 0.5 s long and loops, so a value above 0.9 shows that stateTime runs on across loops
  // and that the still true Scope did not restart it.
  EXPECT_GT(animator->stateTime(), 0.9);

  animator->setEnabled(false);
  // Parameters can be written while the animator is disabled; the transition they allow is taken
  // on the first step after it is enabled.
  animator->setBool("Scope", false);
  Step(5);
  EXPECT_EQ(animator->currentState(), "Scoped");
  animator->setEnabled(true);
  // Reload is still true from the start of the test, so stopping at Idle also shows that one step
  // takes a single transition.
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");

  // play() enters the state inside the call, with no step and no condition.
  animator->play("Reload");
  EXPECT_EQ(animator->currentState(), "Reload");
  animator->play("Dance");
  EXPECT_TRUE(log().contains(LogLevel::Warning, "Animator state 'Dance' does not exist."));
}

TEST(AnimationClip, TracksInterpolateBetweenKeysAndTheActiveFlagSteps) {
  AnimationClip clip;
  clip.key("Body", AnimatedProperty::LocalPosition, 0.1, {0, 0, -1})
      .key("Body", AnimatedProperty::LocalPosition, 0, {0, 0, 0})
      .key("Body", AnimatedProperty::LocalPosition, 0.3, {0, 0, 0})
      .key("Flash", AnimatedProperty::Active, 0, {1, 0, 0})
      .key("Flash", AnimatedProperty::Active, 0.05, {0, 0, 0});
  // Keys are grouped by path and property: the five keys make one position track and one flag
  // track.
  ASSERT_EQ(clip.tracks.size(), 2u);
  const AnimationTrack& body = *clip.findTrack("Body", AnimatedProperty::LocalPosition);
  EXPECT_EQ(body.keys[1].time, 0.1) << "keys are kept in time order";
  struct Case {
    double time;
    float z;
    float flash;
  };
  // Times outside the keys hold the end values. In between, z is mixed: 0.05 is halfway from 0 to
  // -1, giving -0.5. The flag is not mixed and takes the new key exactly at its time, so it is
  // already 0 at 0.05.
  for (const Case& c : std::vector<Case>{
           {-1, 0, 1}, {0, 0, 1}, {0.05, -0.5f, 0}, {0.1, -1, 0}, {0.2, -0.5f, 0}, {0.3, 0, 0}, {9, 0, 0}}) {
    EXPECT_NEAR(body.sample(c.time).z, c.z, 1e-5) << "at " << c.time;
    EXPECT_EQ(clip.findTrack("Flash", AnimatedProperty::Active)->sample(c.time).x, c.flash)
        << "at " << c.time;
  }
  EXPECT_EQ(clip.findTrack("Body", AnimatedProperty::Active), nullptr);
}

// A gun whose states move its parts: the shot kicks the body back and lights the flash, the reload
// drops the magazine, and the idle state has no clip of its own.
class AnimatorClipTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    SceneObject& gun = animator->object();
    // Clip paths start below the animator's own object, so this child is "Body" and the flash
    // under it is "Body/Flash".
    body = world().createObject("Body", &gun);
    body->transform().setLocalPosition({0, 0, 0.5f});
    flash = world().createObject("Flash", body);
    flash->setActive(false);
    magazine = world().createObject("Magazine", &gun);
    magazine->transform().setLocalPosition({0, -0.2f, 0});

    auto shot = std::make_shared<AnimationClip>();
    shot->name = "Shoot";
    shot->key("Body", AnimatedProperty::LocalPosition, 0, {0, 0, 0.5f})
        .key("Body", AnimatedProperty::LocalPosition, 0.05, {0, 0, 0.4f})
        .key("Body", AnimatedProperty::LocalPosition, 0.25, {0, 0, 0.5f})
        .key("Body", AnimatedProperty::LocalEulerAngles, 0, {0, 0, 0})
        .key("Body", AnimatedProperty::LocalEulerAngles, 0.05, {-10, 0, 0})
        .key("Body", AnimatedProperty::LocalEulerAngles, 0.25, {0, 0, 0})
        .key("Body/Flash", AnimatedProperty::Active, 0, {1, 0, 0})
        .key("Body/Flash", AnimatedProperty::Active, 0.05, {0, 0, 0});
    auto reload = std::make_shared<AnimationClip>();
    reload->name = "Reload";
    // Nothing is named Sling, so that last track produces the warning the first clip test looks
    // for; the magazine track must work regardless.
    reload->key("Magazine", AnimatedProperty::LocalPosition, 0, {0, -0.2f, 0})
        .key("Magazine", AnimatedProperty::LocalPosition, 0.5, {0, -1.2f, 0})
        .key("Magazine", AnimatedProperty::LocalPosition, 1.5, {0, -0.2f, 0})
        .key("Sling", AnimatedProperty::LocalScale, 0, {1, 1, 1});
    auto c = gunController();
    c->states[1].clip = shot;
    c->states[2].clip = reload;
    // Set last, once the parts named by the clips exist and stand in the rest pose that the tests
    // expect to get back.
    animator->setController(c);
  }
  SceneObject* body = nullptr;
  SceneObject* flash = nullptr;
  SceneObject* magazine = nullptr;
};

TEST_F(AnimatorClipTest, EachStatePosesItsOwnClipAndTheRestGoesBackToRest) {
  Step();
  EXPECT_EQ(body->transform().localPosition(), (Vec3{0, 0, 0.5f})) << "idle keeps the rest pose";
  EXPECT_TRUE(
      log().contains(LogLevel::Warning, "Animator on 'Gun3D': no object at 'Sling' for clip 'Reload'"));

  animator->setBool("Shoot", true);
  Step();  // enters Shoot at 0 s: the flash is lit
  EXPECT_TRUE(flash->activeSelf());
  Step(4);  // 4/60 s into the clip: the kick is on its way back, the flash is out
  // 4/60 s is 0.0167 s past the key at 0.05, or 1/12 of the 0.2 s return, so z is about 0.408.
  EXPECT_NEAR(body->transform().localPosition().z, 0.4f + 0.1f * (4 / 60.0 - 0.05) / 0.2, 1e-4);
  EXPECT_FALSE(flash->activeSelf());
  // The kick is still about -9.17 degrees, which reads back as 360 - 9.17 = 350.83 because
  // negative angles come back wrapped.
  EXPECT_NEAR(body->transform().localEulerAngles().x, 360 - 10 * (1 - (4 / 60.0 - 0.05) / 0.2), 1e-2);

  // Reload while the shot is half-way: the body jumps back to rest, the magazine drops.
  animator->setBool("Shoot", false);
  animator->play("Reload");
  // No step has run since play(), so the new state's pose, and the return to rest of parts it does
  // not move, are applied in the call.
  EXPECT_EQ(body->transform().localPosition(), (Vec3{0, 0, 0.5f}));
  EXPECT_EQ(magazine->transform().localPosition(), (Vec3{0, -0.2f, 0}));
  Advance(0.5);
  // The tolerance allows one frame past the key: the magazine rises 1 unit per second, about 0.017
  // in 1/60 s.
  EXPECT_NEAR(magazine->transform().localPosition().y, -1.2f, 0.02f);
  Advance(1.0);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_NEAR(magazine->transform().localPosition().y, -0.2f, 1e-5) << "idle puts the magazine back";
}

TEST_F(AnimatorClipTest, ALoopingStateWrapsItsClip) {
  auto sway = std::make_shared<AnimationClip>();
  sway->name = "Sway";
  sway->key("Body", AnimatedProperty::LocalPosition, 0, {0, 0, 0})
      .key("Body", AnimatedProperty::LocalPosition, 1, {1, 0, 0});
  auto c = gunController();
  c->states[0].clip = sway;  // Idle loops over 1 s
  animator->setController(c);
  Advance(1.25);
  // 1.25 s wraps to 0.25 s in the 1 s loop; holding the last key instead would give 1.
  EXPECT_NEAR(body->transform().localPosition().x, 0.25f, 0.02f);
}

}  // namespace
