// Advances every enabled animator once a frame, in scaled time, in the frame's tween phase (after the
// per-frame calls and timed routines, before the late per-frame calls).
#pragma once

#include <vector>

#include "engine/core/application.h"
#include "engine/core/handle.h"

namespace engine {

class Animator;

class AnimatorService : public Service {
 public:
  // Rank of its frame work (phase 7, after the tweens).
  static constexpr int kPhaseRank = 200;
  explicit AnimatorService(Application& app);
  // Called by an animator when it is enabled.
  void track(Animator& animator);

 private:
  void onFrame();

  Application& app_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
