// A sequence: tweens and callbacks laid out on one time line and played as one tween. Append puts a
// tween after everything so far, join starts it with the one added last, insert puts it at a given
// time; intervals add waiting time. A tween inside keeps its own delay and easing but follows the
// sequence's time (scaled or unscaled); the sequence has no easing of its own. The layout is fixed
// once the sequence has started. A sequence dies silently when a target of a tween inside it is
// destroyed, and killing a target's tweens reaches sequences holding a tween on that target.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() : Tween(0) {}

  // Each returns false (and changes nothing) once the sequence has started, or for a tween that has
  // begun, has ended or already sits in a sequence.
  bool append(const std::shared_ptr<Tween>& tween);
  bool join(const std::shared_ptr<Tween>& tween);
  bool insert(double at, const std::shared_ptr<Tween>& tween);
  bool appendInterval(double seconds);
  bool appendCallback(std::function<void()> callback);
  bool insertCallback(double at, std::function<void()> callback);

  bool targetsAlive() const override;
  bool hasTarget(const void* key) const override;

 protected:
  bool render(TimeTicks local, bool atEnd) override;

 private:
  struct Item {
    TimeTicks at = 0;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
    bool done = false;
  };
  bool canAdd(const std::shared_ptr<Tween>& tween) const;
  void place(TimeTicks at, std::shared_ptr<Tween> tween, std::function<void()> callback);

  std::vector<Item> items_;  // in time order; equal times in the order added
  TimeTicks lastStart_ = 0;
};

}  // namespace engine
