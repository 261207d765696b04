// What an animator plays: declared boolean parameters with their defaults, named states with the length
// of their clips (the first state is the entry state) and, optionally, the clip's keyed tracks, and
// transitions between states on parameters.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/animation_clip.h"

namespace engine {

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never back into the state it leaves)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;                   // also waits until the state's clip has played once
};

struct AnimatorState {
  std::string name;
  double length = 0;  // seconds of the clip
  bool loop = false;
  std::shared_ptr<const AnimationClip> clip;  // what the state moves; none moves nothing
};

struct AnimatorController {
  std::string name;
  std::vector<std::pair<std::string, bool>> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* findState(const std::string& stateName) const;
  bool hasParameter(const std::string& parameter) const;
};

}  // namespace engine
