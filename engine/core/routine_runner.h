// Runs timed routines: starts them on a host, resumes them in their frame phase, stops them.
//
// A frame pays only for the routines it resumes and for those whose waits must be asked every frame
// (predicates, other routines): timed waits sit in two queues ordered by the clock they end on, and
// end-of-frame waits in a list of their own. Routines that resume in one pass do so in start order.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;

class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the first step at once; the handle is empty when the routine ended in that step.
  RoutineHandle start(Component& host, Routine routine);
  void stopAll(const Component& host);
  // Resumes every routine whose wait (other than end of frame) is over.
  void resumeDue(uint64_t frame, TimeTicks scaledNow, TimeTicks unscaledNow);
  // Resumes every routine waiting for the end of the frame.
  void resumeEndOfFrame();
  // Stops everything.
  void clear();
  size_t runningCount() const;

 private:
  // One wait a routine began; stale once the routine has moved on (another wait, or its end).
  struct Waiting {
    std::shared_ptr<RoutineState> state;
    uint64_t wait;  // the state's waitSerial when it began
    bool current() const { return !state->finished && state->waitSerial == wait; }
  };
  struct TimedWaiting : Waiting {
    TimeTicks until;
  };
  // A heap (std::push_heap with EndsLater): the wait that ends first at the front.
  using TimedQueue = std::vector<TimedWaiting>;
  struct EndsLater {
    bool operator()(const TimedWaiting& a, const TimedWaiting& b) const { return a.until > b.until; }
  };

  friend class RoutineHandle;
  // Marks the routine ended and lets its host's count of routines know.
  static void markEnded(RoutineState& state);
  void step(const std::shared_ptr<RoutineState>& state);
  // Files the routine under the wait its last step began.
  void file(const std::shared_ptr<RoutineState>& state);
  void finish(RoutineState& state);
  bool isDue(const RoutineState& state, uint64_t frame) const;
  // Takes the timed waits that have ended off a queue, in no particular order.
  void takeDue(TimedQueue& queue, TimeTicks now, uint64_t frame, std::vector<Waiting>& out);
  // Lets go of stopped routines once they make up much of what is held.
  void sweep();

  std::vector<std::shared_ptr<RoutineState>> routines_;  // every routine held, in start order
  TimedQueue scaled_;
  TimedQueue real_;
  std::vector<Waiting> polled_;       // asked every frame, in start order
  std::vector<Waiting> polledLater_;  // filed while a pass runs; merged in after it
  std::vector<Waiting> endOfFrame_;
  std::vector<Waiting> endOfFramePass_;  // the waits the running end-of-frame pass resumes
  std::vector<Waiting> due_;             // scratch of a pass, kept to spare the allocations
  // Routines that ended since the last sweep; stops through a handle count here too.
  std::shared_ptr<size_t> ended_ = std::make_shared<size_t>(0);
  uint64_t nextSerial_ = 1;
};

}  // namespace engine
