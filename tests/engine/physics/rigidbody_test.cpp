// The minimal rigid body: forces in own axes, gravity, time scale, sleeping and waking.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Drives a Rigidbody through frames and reads back its velocity, position and sleep state. Each
// test makes its bodies with body(), changes them, then lets Step or Advance run the physics.
// Changes to velocity are read at once where the force mode acts inside the call, and after a step
// where integration is needed.
class Bodies : public testing_support::AppFixture {
 protected:
  Rigidbody* body() { return world().createObject("cartridge")->addComponent<Rigidbody>(); }
};

TEST_F(Bodies, VelocityChangeInOwnAxes) {
  Rigidbody* rb = body();
  rb->transform().setEulerAngles({0, 90, 0});  // own x points along world -z
  rb->addRelativeForce({0.00035f, 0.0003f, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-6);
  EXPECT_NEAR(rb->velocity().y, 0.0003f, 1e-6);
  EXPECT_NEAR(rb->velocity().z, -0.00035f, 1e-6);

  Rigidbody* heavy = body();
  heavy->setMass(2);
  // An impulse is divided by the mass, 4 / 2 = 2, and shows in the velocity without a step.
  heavy->addForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_FLOAT_EQ(heavy->velocity().x, 2);
}

TEST_F(Bodies, GravityFollowsScaledTime) {
  Rigidbody* rb = body();
  Advance(1);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3);
  // Velocity is updated before position, so step n moves 9.81 * n / 3600; n = 1 to 60 adds up to
  // 1830 / 3600 = 61 / 120.
  EXPECT_NEAR(rb->transform().position().y, -9.81f * 61 / 120, 0.05);  // semi-implicit Euler over 60 steps
  Vec3 at = rb->transform().position();
  Time::setTimeScale(0);
  Advance(1);
  EXPECT_EQ(rb->transform().position(), at);
  EXPECT_FALSE(rb->isSleeping()) << "a falling body never sleeps";
}

TEST_F(Bodies, SleepsWhenStillAndWakes) {
  Rigidbody* rb = body();
  rb->setUseGravity(false);
  Step(Rigidbody::kStepsToSleep - 1);
  EXPECT_FALSE(rb->isSleeping());
  Step();
  EXPECT_TRUE(rb->isSleeping());
  rb->setUseGravity(true);
  Step(5);
  EXPECT_EQ(rb->transform().position().y, 0) << "a sleeping body ignores gravity";
  rb->wakeUp();
  EXPECT_FALSE(rb->isSleeping());
  Step();
  EXPECT_LT(rb->transform().position().y, 0);

  rb->sleep();
  rb->addForce({0, 100, 0});
  EXPECT_FALSE(rb->isSleeping()) << "a force wakes it";
  Step();
  EXPECT_GT(rb->velocity().y, 0);
}

TEST_F(Bodies, KinematicBodyIsLeftAlone) {
  Rigidbody* rb = body();
  rb->setKinematic(true);
  rb->addForce({0, 0, 5}, ForceMode::VelocityChange);
  Advance(0.5);
  EXPECT_EQ(rb->transform().position(), (Vec3{0, 0, 0}));
  // Gravity has to be off before the body is freed, or the second at speed 1 would also include a
  // fall.
  PhysicsService::current().setGravity({0, 0, 0});
  rb->setKinematic(false);
  rb->setVelocity({1, 0, 0});
  Advance(1);
  EXPECT_NEAR(rb->transform().position().x, 1, 1e-3);
}

}  // namespace
