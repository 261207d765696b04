// Rigid body integration (semi-implicit Euler) and sleeping.
#include "engine/physics/rigidbody.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_service.h"

namespace engine {
namespace {
// Integrates one body: forces either gather as acceleration for the next step or change the
// velocity at once, and the step spends what has gathered, moves the transform and counts slow
// steps towards sleep. The lowest mass keeps the divisions by mass away from zero.
constexpr float kMinimumMass = 1e-7f;
}

void Rigidbody::setMass(float mass) { mass_ = mass < kMinimumMass ? kMinimumMass : mass; }

void Rigidbody::setVelocity(Vec3 velocity) {
  velocity_ = velocity;
  if (velocity.x != 0 || velocity.y != 0 || velocity.z != 0) wakeUp();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  // A zero force returns before the wake-up, so it does not disturb a sleeping body.
  if (kinematic_ || (force.x == 0 && force.y == 0 && force.z == 0)) return;
  wakeUp();
  switch (mode) {
    case ForceMode::Force:
      // The mass at the time of the call counts: force 10 on mass 2 adds 5.
      pendingAcceleration_ += force / mass_;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity_ += force / mass_;
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) {
  addForce(transform().transformDirection(force), mode);
}

void Rigidbody::wakeUp() {
  sleeping_ = false;
  stillSteps_ = 0;
}

void Rigidbody::sleep() {
  sleeping_ = true;
  velocity_ = {};
  pendingAcceleration_ = {};
}

void Rigidbody::step(double seconds, Vec3 gravity) {
  // Returning here keeps the gathered acceleration, so a force added while time stands still acts
  // on the next real step.
  if (kinematic_ || sleeping_ || seconds <= 0) return;
  auto dt = float(seconds);
  Vec3 acceleration = pendingAcceleration_ + (useGravity_ ? gravity : Vec3{});
  pendingAcceleration_ = {};
  velocity_ += acceleration * dt;
  // Uses the velocity just updated: from rest, acceleration 10 over 0.1 seconds gives speed 1 and
  // a move of 0.1.
  transform().setPosition(transform().position() + velocity_ * dt);
  // The default threshold of 0.005 corresponds to a speed of 0.1.
  if (0.5f * velocity_.dot(velocity_) < sleepThreshold_) {
    if (++stillSteps_ >= kStepsToSleep) sleep();
  } else {
    stillSteps_ = 0;
  }
}

void Rigidbody::onEnable() { app().service<PhysicsService>().addBody(*this); }

}  // namespace engine
