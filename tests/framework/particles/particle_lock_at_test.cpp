// Particle follow: the pull toward the target in the last part of a particle's life, arrivals
// reported once each, and Emit.
#include <gtest/gtest.h>

#include <vector>

#include "engine/particles/particle_system.h"
#include "framework/particles/particle_lock_at.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::ParticleLockAt;

// Flies particles placed by hand toward a target at x = 4 and checks how far they are pulled, when
// they are ended and what is reported. SetUp puts a particle system and the follow component on
// one object, turns it on, sets the target and collects the two events in done and reached. A test
// then lays out particles with Put, lets frames pass with Step and reads the survivors with Live.
// The emission rate is 0, so without a burst the particles in the system are the ones that were
// put there.
class Homing : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    engine::SceneObject* object = engine::createObject("Sparks");
    // Off while the system is configured, so that turning the object on finds the rate, the limit
    // and play-on-awake already set.
    object->setActive(false);
    system = object->addComponent<engine::ParticleSystem>();
    system->setRateOverTime(0);
    system->setMaxParticles(8);
    system->setPlayOnAwake(false);
    lockAt = object->addComponent<ParticleLockAt>();
    object->setActive(true);
    target = engine::createObject("Target");
    target->transform().setPosition({4, 0, 0});
    lockAt->SetTargetTransform(target);
    lockAt->OnEmitDone.addListener([this](int alive) { done.push_back(alive); });
    lockAt->OnTarget.addListener([this](int value) { reached.push_back(value); });
    system->play();
  }
  // Particles at rest at the given x positions with the given lives left (seconds).
  void Put(const std::vector<std::pair<float, float>>& xAndLife) {
    std::vector<engine::Particle> particles;
    for (auto [x, life] : xAndLife) {
      engine::Particle p;
      p.position = {x, 0, 0};
      p.remainingLifetime = life;
      p.startLifetime = 5;
      particles.push_back(p);
    }
    system->setParticles(particles, int(particles.size()));
  }
  std::vector<engine::Particle> Live() const {
    // The buffer has room for the 8 particles the system may hold; getParticles returns how many
    // it wrote, and the rest is cut off.
    std::vector<engine::Particle> buffer(8);
    buffer.resize(size_t(system->getParticles(buffer)));
    return buffer;
  }

  engine::ParticleSystem* system = nullptr;
  ParticleLockAt* lockAt = nullptr;
  engine::SceneObject* target = nullptr;
  std::vector<int> done, reached;
};

TEST_F(Homing, ParticlesArePulledOnlyInTheirLastSecondAndMoreAsItEnds) {
  EXPECT_EQ(lockAt->StartLifetime(), 5);
  Put({{0, 3}, {0, 0.6f}});
  Step();
  const std::vector<engine::Particle> after = Live();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].position.x, 0) << "three seconds left: inside the window, but the pull is still 0";
  const float pulled = after[1].position.x;
  // After one frame of 1/60 s the second particle has about 0.583 s left, so it covers 0.417 of
  // the 4 units and stands near 1.67.
  const float expected = 4 * (1 - (0.6f - 1.f / 60));  // c = (1 - r) / 1 of the way
  EXPECT_NEAR(pulled, expected, 0.1f);
  EXPECT_TRUE(done.empty());
}

TEST_F(Homing, EachArrivalIsReportedOnceWithTheLiveCount) {
  // The first and third stand within about 0.01 of the target; the middle one has 3 s left, so it
  // is neither pulled nor ended and is the one survivor below.
  Put({{3.99f, 2}, {1, 3}, {3.995f, 2}});
  Step();
  EXPECT_EQ(done, (std::vector<int>{3, 3})) << "two arrivals, each told the live count";
  EXPECT_EQ(reached, (std::vector<int>{0})) << "the first of the buffer arrived";
  Step(3);
  EXPECT_EQ(done.size(), 2u) << "ended particles are gone, not reported again";
  EXPECT_EQ(Live().size(), 1u);
}

TEST_F(Homing, ANearlyDeadParticleIsEndedAndReported) {
  // Four units from the target, so it is the short life that ends it. Left alone, 0.05 s would
  // last three frames; it is gone after two.
  Put({{0, 3}, {0, 0.05f}});
  Step();
  EXPECT_EQ(done, (std::vector<int>{2}));
  EXPECT_TRUE(reached.empty()) << "not the first of the buffer";
  Step();
  EXPECT_EQ(Live().size(), 1u);
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(Homing, EmitPlacesAimsAndPlays) {
  system->stop(true);
  Step();
  ASSERT_TRUE(system->isStopped());
  engine::SceneObject* start = engine::createObject("Start");
  start->transform().setPosition({1, 2, 9});
  // A depth other than the start's 9, so that the check on z tells which of the two is kept.
  lockAt->object().transform().setPosition({0, 0, -3});
  lockAt->Emit(start, target, {{0, 4}}, false);
  EXPECT_EQ(lockAt->object().transform().position().x, 1);
  EXPECT_EQ(lockAt->object().transform().position().z, -3) << "its own depth stays";
  EXPECT_TRUE(system->isPlaying());
  ASSERT_EQ(system->bursts().size(), 1u);
  lockAt->Emit(nullptr, target, {}, false);
  EXPECT_EQ(lockAt->object().transform().position().x, 0) << "to the origin without a start";
  EXPECT_EQ(system->bursts().size(), 1u) << "no bursts given: they stay";
}

TEST_F(Homing, WithoutASystemOrATargetItStaysIdle) {
  lockAt->SetTargetTransform(nullptr);
  // Placed where it would count as an arrival if there were a target.
  Put({{3.99f, 2}});
  Step();
  EXPECT_TRUE(done.empty());
  // An object with no particle system: neither Emit nor the frames after it may leave an exception
  // in the log.
  auto* bare = engine::createObject("Bare")->addComponent<ParticleLockAt>();
  bare->SetTargetTransform(target);
  bare->Emit(nullptr, target, {}, true);
  Step(2);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

}  // namespace
