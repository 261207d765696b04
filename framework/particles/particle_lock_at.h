// ParticleLockAt: makes the particles of one particle system home in on a target in the last part of
// their life. After the frame's per-frame calls it pulls every late particle toward the target, can
// turn it to face the target, ends it when it is close enough or nearly dead, and reports each ending
// particle once through OnEmitDone (with the live count) and, for the first of the buffer, OnTarget.
// The particle buffer is written back once a frame, after all particles were handled.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/ui_event.h"

namespace gunsim {

class ParticleLockAt : public engine::Component {
 public:
  ParticleLockAt();

  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<engine::SceneObject> target;  // where the particles go
  float drift = 10;                         // speed of the turn toward the target
  float deltaAngle = 90;                    // added to the facing angle, degrees
  float lockAtTime = 1;                     // the homing window, seconds (0.1 to 1 in the editor)
  float distanceToKill = 0.025f;            // arrival distance
  bool isRotation = false;                  // turn particles toward the target
  float posZ = 0;                           // depth of the homing point
  engine::UiEvent<int> OnTarget{"ParticleLockAt.OnTarget handler"};
  engine::UiEvent<int> OnEmitDone{"ParticleLockAt.OnEmitDone handler"};

  float StartLifetime() const { return startLifetime; }
  // Stores the lifetime and makes it the system's constant start lifetime.
  void SetStartLifetime(float value);
  void SetTargetTransform(engine::SceneObject* value) { target = value; }
  // Turns to look at `end` (when asked), moves to start's x and y keeping its own z (to the origin
  // without a start), aims at `end`, replaces the emission bursts when given some, and plays.
  void Emit(const engine::SceneObject* start, engine::SceneObject* end,
            const std::vector<engine::ParticleBurst>& bursts, bool lookAtTarget);

  void onEnable() override { Init(); }
  void onLateUpdate() override;

 protected:
  engine::Ref<engine::ParticleSystem> particle;  // its own system, found when enabled
  std::vector<engine::Particle> mParticles;
  int numParticlesAlive = 0;
  engine::Vec3 targetPosition{};
  engine::Vec3 pos{};

 private:
  void Init();
  float startLifetime = 5;
};

}  // namespace gunsim
