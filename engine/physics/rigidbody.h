// A minimal 3D rigid body: velocity, forces in world or own axes, gravity, and sleeping. The physics
// service moves every awake body once a frame by the frame's scaled time, before the per-frame calls.
// A body whose motion stays below the sleep threshold for a while falls asleep (it then ignores
// gravity) until it is woken, given a force, or given a velocity.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class ForceMode {
  Force,           // mass times acceleration, over the next step
  Acceleration,    // acceleration, over the next step, whatever the mass
  Impulse,         // a change of momentum, at once
  VelocityChange,  // a change of velocity, at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  // Steps below the sleep threshold before a body falls asleep.
  static constexpr int kStepsToSleep = 10;

  float mass() const { return mass_; }
  // Values below a small positive mass are raised to it.
  void setMass(float mass);
  Vec3 velocity() const { return velocity_; }
  void setVelocity(Vec3 velocity);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use) { useGravity_ = use; }
  // A kinematic body is moved only by its transform; forces and gravity leave it alone.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic) { kinematic_ = kinematic; }
  // Kinetic energy per unit of mass (half the squared speed) under which a body counts as still.
  float sleepThreshold() const { return sleepThreshold_; }
  void setSleepThreshold(float threshold) { sleepThreshold_ = threshold; }

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // The force in the body's own axes (its transform's rotation).
  void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);

  bool isSleeping() const { return sleeping_; }
  void wakeUp();
  // Puts the body to sleep at once; its velocity becomes zero.
  void sleep();

  // One physics step of `seconds` under `gravity`; called by the physics service.
  void step(double seconds, Vec3 gravity);

  void onEnable() override;

 private:
  float mass_ = 1;
  Vec3 velocity_{};
  Vec3 pendingAcceleration_{};
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool sleeping_ = false;
  int stillSteps_ = 0;
  float sleepThreshold_ = 0.005f;
};

}  // namespace engine
