// ParticleLockAt's set-up, emission and the homing step.
#include "framework/particles/particle_lock_at.h"

#include <cmath>

#include "engine/core/time.h"

namespace gunsim {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// A particle with this little life left is ended and reported.
constexpr float kNearlyDead = 0.1f;

float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

}  // namespace

ParticleLockAt::ParticleLockAt() {
  // Each event starts with one handler that does nothing, so that it is never empty.
  OnTarget.addPersistentListener([](int) {});
  OnEmitDone.addPersistentListener([](int) {});
}

void ParticleLockAt::Init() {
  // A system found earlier is kept, so enabling again only refreshes the buffer and the lifetime.
  if (!particle) particle = object().getComponent<engine::ParticleSystem>();
  engine::ParticleSystem* system = particle.get();
  if (!system) return;  // no system: the component stays idle
  if (mParticles.size() < size_t(system->maxParticles())) mParticles.resize(size_t(system->maxParticles()));
  startLifetime = system->startLifetimeMultiplier();
  system->setStartLifetime(startLifetime);
}

void ParticleLockAt::SetStartLifetime(float value) {
  startLifetime = value;
  if (engine::ParticleSystem* system = particle.get()) system->setStartLifetime(value);
}

void ParticleLockAt::Emit(const engine::SceneObject* start, engine::SceneObject* end,
                          const std::vector<engine::ParticleBurst>& bursts, bool lookAtTarget) {
  engine::Transform& own = object().transform();
  if (lookAtTarget && end) own.lookAt(end->transform().position(), {0, 1, 0});
  if (start) {
    const engine::Vec3 from = start->transform().position();
    own.setPosition({from.x, from.y, own.position().z});
  } else {
    own.setPosition({0, 0, 0});
  }
  // A null end is stored too: onLateUpdate then returns early and the particles fly without
  // homing.
  target = end;
  engine::ParticleSystem* system = particle.get();
  if (!system) return;
  // An empty list leaves the system's present bursts as they are.
  if (!bursts.empty()) system->setBursts(bursts);
  system->play();
}

void ParticleLockAt::onLateUpdate() {
  engine::ParticleSystem* system = particle.get();
  const engine::SceneObject* aim = target.get();
  if (!aim || !system || system->isStopped()) return;
  const engine::Vec3 aimWorld = aim->transform().position();
  targetPosition = {aimWorld.x, aimWorld.y, posZ};
  engine::Transform& own = object().transform();
  const engine::Vec3 local = own.localPosition();
  own.setLocalPosition({local.x, local.y, aimWorld.z});
  // Checked each frame as well as in Init, since the system's maximum may have risen since; the
  // buffer only grows.
  if (mParticles.size() < size_t(system->maxParticles())) mParticles.resize(size_t(system->maxParticles()));
  numParticlesAlive = system->getParticles(mParticles);
  if (numParticlesAlive == 0) return;
  pos = own.position();
  const float window = lockAtTime * startLifetime;
  const float frameTime = float(engine::Time::deltaTime());
  for (int i = 0; i < numParticlesAlive; ++i) {
    engine::Particle& p = mParticles[size_t(i)];
    if (p.remainingLifetime < window) {
      // t is 0 with lockAtTime left and 1 at the end of life: with lockAtTime 1, 0.25 s left gives
      // 0.75. The window can open earlier (1 × 5 = 5 s by default); t is negative until lockAtTime
      // is left, and c holds the pull at 0. A lockAtTime of 0 makes the window 0, so no particle
      // with life left reaches this division.
      const float t = (lockAtTime - p.remainingLifetime) / lockAtTime;
      const float c = Clamp01(t);
      // The share c is taken of the distance still left, so the pull compounds from frame to frame
      // and c = 1 lands on the point.
      p.position = {p.position.x + c * (targetPosition.x - p.position.x),
                    p.position.y + c * (targetPosition.y - p.position.y),
                    p.position.z + c * (targetPosition.z - p.position.z)};
      if (isRotation) {
        const float dx = aimWorld.x - pos.x - p.position.x;
        const float dy = aimWorld.y - pos.y - p.position.y;
        // With deltaAngle 90, a target straight to the right gives 0 + 90 = 90 and one straight
        // above gives -90 + 90 = 0.
        const float facing = std::atan2(-dy, dx) * kDegreesPerRadian + deltaAngle;
        // The clamp keeps a long frame from turning past the facing angle; t 0.5, a 0.02 s frame
        // and drift 10 turn it by a tenth of the difference.
        const float k = Clamp01(t * frameTime * drift);
        p.rotation += (facing - p.rotation) * k;
      }
      const float ax = aimWorld.x - p.position.x, ay = aimWorld.y - p.position.y,
                  az = aimWorld.z - p.position.z;
      // Arrival only zeroes the life; the test below then reports the particle in this same pass.
      if (std::sqrt(ax * ax + ay * ay + az * az) <= distanceToKill) p.remainingLifetime = 0;
    }
    if (p.remainingLifetime <= kNearlyDead) {
      p.remainingLifetime = 0;
      OnEmitDone.invoke(numParticlesAlive);
      // Slot 0 of the buffer, not the first particle to arrive.
      if (i == 0) OnTarget.invoke(0);
    }
  }
  // Once, after every particle: an ended particle then dies at the system's next step and is
  // reported no more.
  system->setParticles(mParticles, numParticlesAlive);
}

}  // namespace gunsim
