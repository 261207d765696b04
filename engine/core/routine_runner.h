// Runs timed routines: starts them on a host, resumes them in their frame phase, stops them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;

class RoutineRunner {
 public:
  RoutineRunner() = default;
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
  bool isDue(const RoutineState& state, uint64_t frame, TimeTicks scaledNow, TimeTicks unscaledNow) const;
  void step(const std::shared_ptr<RoutineState>& state);
  void finish(RoutineState& state);
  void compact();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  uint64_t endOfFramePass_ = 0;
  size_t finishedCount_ = 0;
};

}  // namespace engine
