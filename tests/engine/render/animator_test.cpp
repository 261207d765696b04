// Animator parameters, states and timed transitions, as a gun's shoot, reload and scope use them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

std::shared_ptr<AnimatorController> gunController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Gun";
  c->parameters = {{"Shoot", false}, {"Reload", false}, {"Scope", false}};
  c->states = {{"Idle", 1.0, true}, {"Shoot", 0.25, false}, {"Reload", 1.5, false}, {"Scoped", 0.5, true}};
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

  animator->setBool("Shot", true);
  EXPECT_FALSE(animator->getBool("Shot"));
  EXPECT_EQ(log().count("Parameter 'Shot' does not exist."), 2);
}

TEST_F(AnimatorTest, StatesAreTimedByTheirClipLengths) {
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->setBool("Shoot", true);
  Step();
  EXPECT_EQ(animator->currentState(), "Shoot");
  animator->setBool("Shoot", false);
  Advance(0.2);
  EXPECT_EQ(animator->currentState(), "Shoot");
  EXPECT_NEAR(animator->normalizedTime(), 0.2 / 0.25, 1e-6);
  Advance(0.05);
  EXPECT_EQ(animator->currentState(), "Idle") << "the exit time is the clip's length";

  animator->setBool("Reload", true);
  Step();
  animator->setBool("Reload", false);
  Time::setTimeScale(0);  // animators follow the time scale
  Advance(3);
  EXPECT_EQ(animator->currentState(), "Reload");
  Time::setTimeScale(1);
  Advance(1.5);
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionAndDisabledAnimator) {
  animator->setBool("Reload", true);
  Step();
  animator->setBool("Scope", true);
  Step();
  EXPECT_EQ(animator->currentState(), "Scoped") << "from any state";
  Advance(1);
  EXPECT_EQ(animator->currentState(), "Scoped") << "never re-entered from itself";
  EXPECT_GT(animator->stateTime(), 0.9);

  animator->setEnabled(false);
  animator->setBool("Scope", false);
  Step(5);
  EXPECT_EQ(animator->currentState(), "Scoped");
  animator->setEnabled(true);
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");

  animator->play("Reload");
  EXPECT_EQ(animator->currentState(), "Reload");
  animator->play("Dance");
  EXPECT_TRUE(log().contains(LogLevel::Warning, "Animator state 'Dance' does not exist."));
}

}  // namespace
