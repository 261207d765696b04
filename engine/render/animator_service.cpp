// Animator stepping.
#include "engine/render/animator_service.h"

#include <algorithm>

#include "engine/render/animator.h"

namespace engine {

// Advances the tracked animators from a frame hook, in the order they were first tracked. An
// animator is listed once however often it is enabled, and leaves only when its handle goes empty.
AnimatorService::AnimatorService(Application& app) : app_(app) {
  app.addPhaseHook(FramePhase::Tweens, kPhaseRank, "animators", [this] { onFrame(); });
}

void AnimatorService::track(Animator& animator) {
  Ref<Animator> ref(&animator);
  if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimatorService::onFrame() {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  double dt = app_.time().deltaTime;
  // Indexing stays valid if an animator is tracked during the loop and the list grows.
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* animator = animators_[i].get(); animator && animator->isActiveAndEnabled())
      animator->advance(dt);
}

}  // namespace engine
