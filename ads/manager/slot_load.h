// SlotLoad: the load under way in one ad slot: a walk through the slot's unit ids, with the action
// its requester waits for. Each new walk gets a number, so an answer of an older walk (one that was
// given up on, or from before a teardown) is recognised as stale and its ad released.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace gunsim {

class SlotLoad {
 public:
  // A walk whose load has not answered for this long (unscaled seconds) no longer holds its slot, so
  // an SDK that never answers a load cannot lock the slot for the rest of the run.
  static constexpr double kStaleSeconds = 60;

  // A walk is under way and still worth waiting for at `now`.
  bool Busy(double now) const { return inFlight_ && now - startedAt_ < kStaleSeconds; }
  // Starts a new walk at `now` and returns its number; any older walk becomes stale.
  uint64_t Begin(double now) {
    inFlight_ = true;
    startedAt_ = now;
    return ++walk_;
  }
  // The number of the latest walk.
  uint64_t Walk() const { return walk_; }
  // The walk numbered `walk` is the one under way.
  bool IsCurrent(uint64_t walk) const { return inFlight_ && walk == walk_; }
  // Ends the walk under way and hands back its requester's action (empty when there is none).
  std::function<void()> End() {
    inFlight_ = false;
    return std::exchange(onReady, {});
  }
  // Forgets the walk under way, whose answer then counts as stale.
  void Abandon() {
    End();
    ++walk_;
  }

  // Run when the walk under way lands an ad; a later request while it is under way replaces it.
  std::function<void()> onReady;

 private:
  bool inFlight_ = false;
  double startedAt_ = 0;
  uint64_t walk_ = 0;
};

}  // namespace gunsim
