// Animator controller lookups.
#include "engine/render/animator_controller.h"

namespace engine {

// Searches states and parameters linearly by exact name, so the first of two states sharing a name
// is the one found.
const AnimatorState* AnimatorController::findState(const std::string& stateName) const {
  for (const auto& state : states)
    if (state.name == stateName) return &state;
  return nullptr;
}

bool AnimatorController::hasParameter(const std::string& parameter) const {
  for (const auto& [name, value] : parameters)
    if (name == parameter) return true;
  return false;
}

}  // namespace engine
