// Particle emission and simulation.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_service.h"

namespace engine {
namespace {
// Emits particles and moves them, with simulate() driving both from one time step. Each step ages
// the existing particles first, then turns the elapsed time into emission by rate and by bursts,
// so new particles start with their full lifetime. play(), stop() and setParticles() change the
// state, and simulate() completes the change to Stopped once the last particle is gone.
constexpr float kGravity = -9.81f;
}

void ParticleSystem::setMaxParticles(int count) {
  maxParticles_ = count < 0 ? 0 : count;
  if (int(particles_.size()) > maxParticles_) particles_.resize(size_t(maxParticles_));
}

void ParticleSystem::setBursts(std::vector<ParticleBurst> bursts) {
  bursts_ = std::move(bursts);
  // The stable sort keeps bursts with equal times in the order given.
  std::stable_sort(bursts_.begin(), bursts_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void ParticleSystem::play() {
  if (state_ == State::Playing) return;
  // A stopped system, or one whose last cycle has run out, starts a new cycle.
  if (state_ == State::Stopped || time_ >= duration_) {
    time_ = 0;
    rateCarry_ = 0;
    // Reseeding makes each new cycle started here repeat the same directions; resuming after
    // stop() continues the sequence.
    random_.seed(seed_);
  }
  state_ = State::Playing;
}

void ParticleSystem::stop(bool clearParticles) {
  // Clearing comes before the state choice, so stop(true) goes straight to Stopped.
  if (clearParticles) particles_.clear();
  if (state_ == State::Stopped) return;
  state_ = particles_.empty() ? State::Stopped : State::Stopping;
}

int ParticleSystem::getParticles(std::vector<Particle>& buffer) const {
  // The limit is the buffer's size, not its capacity: an empty buffer receives nothing.
  size_t n = std::min(buffer.size(), particles_.size());
  std::copy_n(particles_.begin(), n, buffer.begin());
  return int(n);
}

void ParticleSystem::setParticles(const std::vector<Particle>& buffer, int count) {
  count = std::clamp(count, 0, std::min(int(buffer.size()), maxParticles_));
  particles_.assign(buffer.begin(), buffer.begin() + count);
  // Stopping lets the handed-in particles live out their time without new emission.
  if (state_ == State::Stopped && !particles_.empty()) state_ = State::Stopping;
}

void ParticleSystem::emit(int count) {
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  // In local space particles start at the origin and keep the unrotated cone around +z; in world
  // space the transform is applied once, at emission.
  Vec3 origin = space_ == ParticleSimulationSpace::World ? transform().position() : Vec3{};
  for (int i = 0; i < count && int(particles_.size()) < maxParticles_; ++i) {
    float theta = coneAngle_ * kDegToRad * unit(random_);
    float phi = 2 * kPi * unit(random_);
    Vec3 direction{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
    if (space_ == ParticleSimulationSpace::World) direction = transform().transformDirection(direction);
    Particle p;
    p.position = origin;
    p.velocity = direction * startSpeed_;
    p.remainingLifetime = p.startLifetime = startLifetime_;
    p.rotation = startRotation_;
    p.size = startSize_;
    p.color = startColor_;
    particles_.push_back(p);
  }
}

// A burst set exactly at the cycle's duration doesn't fire, since the end is excluded.
void ParticleSystem::emitBetween(double from, double to) {
  // Bursts at times in [from, to): consecutive steps cover a cycle without gaps or overlaps.
  for (const auto& burst : bursts_)
    if (burst.time >= from && burst.time < to) emit(burst.count);
}

void ParticleSystem::simulate(double seconds) {
  if (seconds < 0) seconds = 0;
  auto dt = float(seconds);
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    // Velocity changes before position, so this step's gravity already affects the movement.
    p.velocity.y += kGravity * gravityModifier_ * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (state_ == State::Playing && seconds > 0) {
    double from = time_, to = time_ + seconds;
    // The fraction is carried over: 10 per second over 0.25 s gives 2.5, so 2 are emitted and 0.5
    // remains for the next step.
    rateCarry_ += rateOverTime_ * seconds;
    int byRate = int(std::floor(rateCarry_));
    rateCarry_ -= byRate;
    emit(byRate);
    // Splits a step at cycle ends. With duration 5, time 4.9 and a step of 0.2, it covers [4.9,
    // 5), then [0, 0.1), leaving time at 0.1. The duration must stay above zero for the loop to
    // end, which setDuration() ensures.
    while (true) {
      if (to < duration_) {
        emitBetween(from, to);
        time_ = to;
        break;
      }
      emitBetween(from, duration_);
      if (!looping_) {
        time_ = duration_;
        state_ = State::Stopping;
        break;
      }
      to -= duration_;
      from = 0;
    }
  }
  if (state_ == State::Stopping && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::onEnable() {
  app().service<ParticleService>().track(*this);
  if (playOnAwake_) play();
}

}  // namespace engine
