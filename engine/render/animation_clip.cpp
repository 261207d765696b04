// Sampling and building animation clips.
#include "engine/render/animation_clip.h"

#include <algorithm>

namespace engine {

// Builds tracks key by key and samples them with a binary search. Sampling relies on the time
// order that inserting through the clip maintains; a track filled directly must be sorted by its
// owner.
Vec3 AnimationTrack::sample(double time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](double t, const AnimationKey& key) { return t < key.time; });
  // The checks above leave a time strictly between the first and last key, so both neighbours
  // exist. With keys at 0 and 2, time 0.5 blends by 0.25.
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  if (property == AnimatedProperty::Active) return a.value;
  double span = b.time - a.time;
  float t = span > 0 ? float((time - a.time) / span) : 1.f;
  return lerp(a.value, b.value, t);
}

AnimationTrack& AnimationClip::track(const std::string& path, AnimatedProperty property) {
  for (auto& t : tracks)
    if (t.path == path && t.property == property) return t;
  // Adding a track may move the others, so references returned earlier can become invalid.
  tracks.push_back({path, property, {}});
  return tracks.back();
}

AnimationClip& AnimationClip::key(const std::string& path, AnimatedProperty property, double time,
                                  Vec3 value) {
  auto& keys = track(path, property).keys;
  // A key at an already used time goes after the existing ones.
  auto at = std::upper_bound(keys.begin(), keys.end(), time,
                             [](double t, const AnimationKey& k) { return t < k.time; });
  keys.insert(at, {time, value});
  return *this;
}

const AnimationTrack* AnimationClip::findTrack(const std::string& path, AnimatedProperty property) const {
  for (const auto& t : tracks)
    if (t.path == path && t.property == property) return &t;
  return nullptr;
}

}  // namespace engine
