// A small deterministic particle system. Particles leave the object in a cone around its forward axis
// at the start speed, live for the start lifetime, and fall by the gravity modifier; emission comes
// from a rate over time and from bursts at set times of each cycle. Playback runs in scaled time, once
// a frame in the tween phase (so the late per-frame calls see this frame's particles); a fixed random
// seed makes every play the same.
//
// States: playing (emitting), then, after stop() or the end of a cycle that does not loop, playing
// without emitting while particles remain, then stopped. isPlaying() is true in the first two,
// isStopped() in the last; stop(true) clears the particles and stops at once.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };

struct ParticleBurst {
  double time = 0;  // seconds into the cycle
  int count = 0;
};

class ParticleSystem : public Component {
 public:
  static constexpr uint32_t kDefaultSeed = 12345;

  // Main settings. The start lifetime is a constant; its multiplier is that constant too (reading or
  // writing either reads or writes the same number of seconds).
  float startLifetime() const { return startLifetime_; }
  void setStartLifetime(float seconds) { startLifetime_ = seconds; }
  float startLifetimeMultiplier() const { return startLifetime_; }
  void setStartLifetimeMultiplier(float seconds) { startLifetime_ = seconds; }
  float startSpeed() const { return startSpeed_; }
  void setStartSpeed(float speed) { startSpeed_ = speed; }
  float startSize() const { return startSize_; }
  void setStartSize(float size) { startSize_ = size; }
  float startRotation() const { return startRotation_; }
  void setStartRotation(float degrees) { startRotation_ = degrees; }
  Color startColor() const { return startColor_; }
  void setStartColor(Color color) { startColor_ = color; }
  int maxParticles() const { return maxParticles_; }
  // Existing particles beyond a lowered maximum are dropped, oldest kept.
  void setMaxParticles(int count);
  ParticleSimulationSpace simulationSpace() const { return space_; }
  void setSimulationSpace(ParticleSimulationSpace space) { space_ = space; }
  double duration() const { return duration_; }
  void setDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0.05; }
  bool looping() const { return looping_; }
  void setLooping(bool looping) { looping_ = looping; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  float gravityModifier() const { return gravityModifier_; }
  void setGravityModifier(float modifier) { gravityModifier_ = modifier; }
  // Half-angle of the emission cone, in degrees.
  float coneAngle() const { return coneAngle_; }
  void setConeAngle(float degrees) { coneAngle_ = degrees; }
  void setRandomSeed(uint32_t seed) { seed_ = seed; }

  // Emission settings.
  float rateOverTime() const { return rateOverTime_; }
  void setRateOverTime(float perSecond) { rateOverTime_ = perSecond < 0 ? 0 : perSecond; }
  const std::vector<ParticleBurst>& bursts() const { return bursts_; }
  void setBursts(std::vector<ParticleBurst> bursts);

  // Starts a cycle from its beginning when stopped or when the last cycle has run out; resumes
  // emitting within the cycle after a stop(); nothing while playing.
  void play();
  void stop(bool clear = false);
  void clear() { particles_.clear(); }
  bool isPlaying() const { return state_ != State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing; }
  bool isStopped() const { return state_ == State::Stopped; }
  // Seconds into the current cycle.
  double time() const { return time_; }

  int particleCount() const { return int(particles_.size()); }
  // Copies the live particles, oldest first, into the buffer (as many as fit); returns how many.
  int getParticles(std::vector<Particle>& buffer) const;
  // Replaces the live particles with the first `count` of the buffer (at most maxParticles()). Those
  // whose remaining lifetime is 0 or less die at the next step.
  void setParticles(const std::vector<Particle>& buffer, int count);

  // One step of `seconds`: existing particles age and move, dead ones go, then new ones are emitted.
  void simulate(double seconds);

  void onEnable() override;
  void onDisable() override { stop(true); }

 private:
  enum class State { Playing, Stopping, Stopped };
  void emit(int count);
  void emitBetween(double from, double to);

  float startLifetime_ = 5;
  float startSpeed_ = 5;
  float startSize_ = 1;
  float startRotation_ = 0;
  Color startColor_ = Color::white();
  int maxParticles_ = 1000;
  ParticleSimulationSpace space_ = ParticleSimulationSpace::Local;
  double duration_ = 5;
  bool looping_ = true;
  bool playOnAwake_ = true;
  float gravityModifier_ = 0;
  float coneAngle_ = 25;
  float rateOverTime_ = 10;
  std::vector<ParticleBurst> bursts_;

  State state_ = State::Stopped;
  double time_ = 0;
  double rateCarry_ = 0;
  uint32_t seed_ = kDefaultSeed;
  std::mt19937 random_{kDefaultSeed};
  std::vector<Particle> particles_;
};

}  // namespace engine
