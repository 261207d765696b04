// What an animator's state plays on the objects below the animator: keyed tracks of a transform's
// local position, local rotation (Euler degrees) or local scale, or of an object's active flag, each
// addressed by the path of child names from the animator's object ("" is that object itself).
// Between keys a value is interpolated linearly; the active flag steps (the last key at or before the
// time holds; a value of 0.5 or more in x means active). Before the first key the first one holds,
// after the last one the last.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale, Active };

struct AnimationKey {
  double time = 0;  // seconds from the clip's start
  Vec3 value;
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // in increasing time

  Vec3 sample(double time) const;
};

struct AnimationClip {
  std::string name;
  std::vector<AnimationTrack> tracks;

  // The clip's track of this property of the object at `path`, added (without keys) when missing.
  AnimationTrack& track(const std::string& path, AnimatedProperty property);
  // Adds a key at `time` to that track, keeping the keys in time order.
  AnimationClip& key(const std::string& path, AnimatedProperty property, double time, Vec3 value);
  const AnimationTrack* findTrack(const std::string& path, AnimatedProperty property) const;
};

}  // namespace engine
