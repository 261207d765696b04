// Steps every enabled particle system once a frame by the scaled frame time, in the tween phase.
#pragma once

#include <vector>

#include "engine/core/application.h"
#include "engine/core/handle.h"

namespace engine {

class ParticleSystem;

class ParticleService : public Service {
 public:
  // Rank of its frame work (phase 7, after the animators).
  static constexpr int kPhaseRank = 300;
  explicit ParticleService(Application& app);
  // Called by a particle system when it is enabled.
  void track(ParticleSystem& system);

 private:
  void onFrame();

  Application& app_;
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
