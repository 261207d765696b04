// The tween service: keeps every running tween and advances them once a frame, in the frame's tween
// phase (after the per-frame calls and timed routines, before the late per-frame calls), each by the
// frame's scaled or unscaled delta. A tween first advances in the frame after the one it was made in,
// so it never starts or completes inside the call that makes it. A frame that gives a tween no time
// (a scaled tween at time scale 0) runs none of its callbacks.
//
// Kill, complete and kill-by-target work on everything the service holds, sequences included; a tween
// whose target has been destroyed is dropped without any callback.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Transform;

class TweenService : public Service {
 public:
  // Rank of its frame work (phase 7, first).
  static constexpr int kPhaseRank = 100;
  explicit TweenService(Application& app);
  // The running application's tweens.
  static TweenService& current();

  // Takes a new tween into the service.
  TweenHandle add(std::shared_ptr<Tween> tween);
  SequenceHandle sequence();

  // Each returns how many tweens it reached. With complete, a tween jumps to its end and runs its
  // callbacks; without, it is dropped silently.
  int kill(const TweenId& id, bool complete = false);
  int complete(const TweenId& id) { return kill(id, true); }
  int kill(const Lifetime& target, bool complete = false);
  int kill(const Transform& target, bool complete = false);
  int killAll(bool complete = false);

  bool isTweening(const TweenId& id) const;
  bool isTweening(const Lifetime& target) const;
  bool isTweening(const Transform& target) const;
  // Tweens held (finished and killed ones leave at the end of the next advance).
  size_t activeCount() const;

  // One step of every tween; the frame calls this with its deltas.
  void advance(TimeTicks scaledDelta, TimeTicks unscaledDelta);

 private:
  template <class Match>
  int killMatching(Match&& match, bool complete);

  Application& app_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  bool advancing_ = false;
};

// Shortcut to TweenService::current().
TweenService& tweens();

}  // namespace engine
