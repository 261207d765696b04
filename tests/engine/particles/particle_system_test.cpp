// The particle system: bursts, lifetime, maximum count, play and stop states, the live buffer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Checks when particles appear, age and vanish, and how that moves a system between playing,
// emitting and stopped. The helper builds a system that is halted and has known settings, so
// counts can be worked out by hand. Tests then call play, run frames and read the count or copy
// the live particles out and back. Play itself emits nothing; the next simulated frame does.
class Particles : public testing_support::AppFixture {
 protected:
  // A puff of smoke: one burst of `count` at the start of a one-second cycle that does not loop.
  ParticleSystem* smoke(int count = 5, float lifetime = 0.5f) {
    auto* object = world().createObject("smoke");
    auto* ps = object->addComponent<ParticleSystem>();
    ps->setPlayOnAwake(false);
    // Halts and clears the system in case adding the component has already started it, so the
    // settings below apply to an empty system.
    ps->stop(true);
    ps->setLooping(false);
    ps->setDuration(1);
    // With no steady rate, the burst is the sole source of particles.
    ps->setRateOverTime(0);
    ps->setStartLifetime(lifetime);
    ps->setBursts({{0, count}});
    return ps;
  }
};

TEST_F(Particles, BurstLifetimeAndStates) {
  ParticleSystem* ps = smoke(5, 0.5f);
  EXPECT_TRUE(ps->isStopped());
  ps->play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0) << "particles come with the next step";
  Step();
  EXPECT_EQ(ps->particleCount(), 5);
  // About 0.417 s have passed since play, which is below the lifetime of 0.5 s.
  Advance(0.4);
  EXPECT_EQ(ps->particleCount(), 5);
  // Now about 0.567 s: the particles are dead, but the one-second cycle still runs.
  Advance(0.15);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "the cycle is not over";
  // At about 1.067 s the cycle is over and no particle is left, so the system stops by itself.
  Advance(0.5);
  EXPECT_TRUE(ps->isStopped());
  ps->play();  // a new cycle with the same burst
  Step();
  EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(Particles, StopKeepsParticlesUntilTheyDieOrClearsThem) {
  ParticleSystem* ps = smoke(3, 1);
  ps->setLooping(true);
  ps->setRateOverTime(60);
  ps->play();
  // Ten frames are far less than the lifetime of 1 s, so the count taken next includes no deaths.
  Step(10);
  int count = ps->particleCount();
  // A plain stop ends emission but leaves the system playing while particles live.
  ps->stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());
  Step();
  EXPECT_EQ(ps->particleCount(), count);
  // Longer than the lifetime of 1 s, so even the youngest particle has died.
  Advance(1.1);
  EXPECT_TRUE(ps->isStopped());

  ps->play();
  Step(3);
  // Passing true removes the particles within the call, without waiting for a step.
  ps->stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, RateOverTimeAndMaximumCount) {
  // A lifetime of 10 s outlasts the test, so the counts show emission and the maximum but no
  // deaths.
  ParticleSystem* ps = smoke(0, 10);
  ps->setLooping(true);
  ps->setRateOverTime(30);
  ps->play();
  Advance(1);
  EXPECT_EQ(ps->particleCount(), 30);
  // Lowering the maximum cuts the live particles from 30 to 12 at once.
  ps->setMaxParticles(12);
  EXPECT_EQ(ps->particleCount(), 12);
  // Another second would emit 30 more, but a full system drops them.
  Advance(1);
  EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(Particles, ReadingAndWritingTheLiveBuffer) {
  ParticleSystem* ps = smoke(4, 2);
  ps->setSimulationSpace(ParticleSimulationSpace::World);
  ps->transform().setPosition({1, 2, 3});
  ps->play();
  Step();
  // Sized to the maximum, so the buffer can hold whatever number is alive.
  std::vector<Particle> buffer(size_t(ps->maxParticles()));
  ASSERT_EQ(ps->getParticles(buffer), 4);
  EXPECT_EQ(buffer[0].position, (Vec3{1, 2, 3})) << "world space: emitted at the system's position";
  // The full lifetime is left after the first step: particles do not age in the step that emits
  // them.
  EXPECT_FLOAT_EQ(buffer[0].remainingLifetime, 2);
  // Move the first particle, end the second, as a homing step would.
  buffer[0].position = {9, 9, 9};
  buffer[1].remainingLifetime = 0;
  // Writes back the changed copy; the second particle, with no lifetime left, goes in the next
  // step, so 4 become 3.
  ps->setParticles(buffer, 4);
  Step();
  std::vector<Particle> after(2);
  EXPECT_EQ(ps->getParticles(after), 2) << "the buffer given is smaller than the live count";
  EXPECT_EQ(ps->particleCount(), 3);
  // The tolerance allows for one frame of movement by the particle's own velocity.
  EXPECT_NEAR(after[0].position.x, 9, 0.2) << "order is kept";
}

TEST_F(Particles, LifetimeMultiplierAndDeterminism) {
  ParticleSystem* a = smoke(6, 5);
  ParticleSystem* b = smoke(6, 5);
  EXPECT_EQ(a->startLifetimeMultiplier(), 5);
  // The two systems set the same lifetime by different setters, which must leave them with equal
  // settings.
  a->setStartLifetime(a->startLifetimeMultiplier());
  b->setStartLifetimeMultiplier(5);
  EXPECT_EQ(b->startLifetime(), 5);
  a->play();
  b->play();
  Step(3);
  std::vector<Particle> pa(6), pb(6);
  ASSERT_EQ(a->getParticles(pa), 6);
  ASSERT_EQ(b->getParticles(pb), 6);
  // Equal settings give equal velocities, so one system's random values may not depend on another
  // that runs beside it.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pa[i].velocity, pb[i].velocity) << i;
  EXPECT_NE(pa[0].velocity, pa[1].velocity);
}

TEST_F(Particles, ScaledTimeAndDisabledSystems) {
  ParticleSystem* ps = smoke(2, 0.5f);
  ps->play();
  Step();
  Time::setTimeScale(0);
  // Two seconds are four lifetimes, yet at time scale zero the particles do not age.
  Advance(2);
  EXPECT_EQ(ps->particleCount(), 2);
  Time::setTimeScale(1);
  // Deactivating the object stops and empties the system at once, with no step between.
  ps->object().setActive(false);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
