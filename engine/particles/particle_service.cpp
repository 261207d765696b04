// Particle stepping.
#include "engine/particles/particle_service.h"

#include <algorithm>

#include "engine/particles/particle_system.h"

namespace engine {

// Steps the tracked systems from a tween-phase hook. Systems register through track(), and
// onFrame() drops dead references before simulating those that are active and enabled.
ParticleService::ParticleService(Application& app) : app_(app) {
  app.addPhaseHook(FramePhase::Tweens, kPhaseRank, "particles", [this] { onFrame(); });
}

void ParticleService::track(ParticleSystem& system) {
  Ref<ParticleSystem> ref(&system);
  // A system enabled again is already listed; a second entry would step it twice a frame.
  if (std::find(systems_.begin(), systems_.end(), ref) == systems_.end()) systems_.push_back(ref);
}

void ParticleService::onFrame() {
  std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s; });
  double dt = app_.time().deltaTime;
  for (size_t i = 0; i < systems_.size(); ++i)
    if (ParticleSystem* system = systems_[i].get(); system && system->isActiveAndEnabled())
      system->simulate(dt);
}

}  // namespace engine
