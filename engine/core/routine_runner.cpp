// The timed-routine runner and the awaitables' hooks into it.
#include "engine/core/routine_runner.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// The promise points at the RoutineState that start() shares out, so this holds only once start()
// has linked the two.
RoutineState& stateOf(RoutineCoroutine h) { return *h.promise().state; }

// The token outlives the host, which the state knows only by raw pointer, so ask this before
// following s.host.
bool hostAlive(const RoutineState& s) { return s.hostToken->alive.load(std::memory_order_relaxed); }

bool byStartOrder(const std::shared_ptr<RoutineState>& a, const std::shared_ptr<RoutineState>& b) {
  return a->serial < b->serial;
}
}  // namespace

// The handle holds its state weakly: one whose routine has been let go reads as not running, just
// like one that ended.
bool RoutineHandle::isRunning() const {
  auto s = state_.lock();
  return s && !s->finished;
}

void RoutineHandle::stop() {
  auto s = state_.lock();
  if (!s || s->finished) return;
  // Marked before the coroutine is destroyed, so a stop() reached from the destructors of its
  // locals finds it finished and returns.
  RoutineRunner::markEnded(*s);
  // A routine that stops itself is destroyed by the runner once its step returns.
  if (!s->running && s->coroutine) {
    s->coroutine.destroy();
    s->coroutine = {};
  }
}

namespace detail {

// Called while the routine is being stepped. It only records the wait in the state; step() passes
// the state to file() once the coroutine has suspended, and file() picks the queue or list.
void beginWait(RoutineCoroutine h, WaitKind kind, double seconds) {
  RoutineState& s = stateOf(h);
  Application* app = Application::current();
  s.wait = kind;
  // A new serial makes each Waiting entry filed for an earlier wait stale, so the queues need no
  // search to remove it.
  ++s.waitSerial;
  // Remembered so that a wait is never over in the frame that began it; isDue() and takeDue() both
  // compare against it.
  s.waitFrame = app ? app->time().frameCount : 0;
  if (kind == WaitKind::ScaledSeconds) s.until = (app ? app->time().ticks : 0) + toTimeTicks(seconds);
  if (kind == WaitKind::RealSeconds) s.until = (app ? app->time().unscaledTicks : 0) + toTimeTicks(seconds);
}

void beginPredicateWait(RoutineCoroutine h, std::function<bool()> predicate) {
  RoutineState& s = stateOf(h);
  beginWait(h, WaitKind::Predicate, 0);
  s.predicate = std::move(predicate);
}

void beginRoutineWait(RoutineCoroutine h, std::weak_ptr<RoutineState> awaited) {
  RoutineState& s = stateOf(h);
  beginWait(h, WaitKind::Routine, 0);
  s.awaited = std::move(awaited);
}

// The child runs on the parent's host, so it stops with the same stopAll(). With the host gone the
// child is not started and the handle is empty.
RoutineHandle startChild(RoutineCoroutine parent, Routine child) {
  const Component* host = stateOf(parent).host;
  if (!host || !hostAlive(stateOf(parent))) return {};
  return const_cast<Component*>(host)->startRoutine(std::move(child));
}

}  // namespace detail

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() { clear(); }

// Counts an ending once, however many paths reach it, and leaves the coroutine to the caller. The
// predicate is dropped here because an ended state may stay listed until the next sweep, and would
// keep its captures that long.
void RoutineRunner::markEnded(RoutineState& state) {
  if (state.finished) return;
  state.finished = true;
  state.predicate = nullptr;
  if (state.host && hostAlive(state)) --const_cast<Component*>(state.host)->routineCount_;
  if (state.endedCount) ++*state.endedCount;
}

RoutineHandle RoutineRunner::start(Component& host, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->coroutine = routine.release();
  state->coroutine.promise().state = state.get();
  state->host = &host;
  state->hostToken = host.lifeToken();
  state->serial = nextSerial_++;
  state->endedCount = ended_;
  // Counted and listed before the first step: that step may already end the routine, which takes
  // the count down again, and any routine it starts must be listed after this one.
  ++host.routineCount_;
  routines_.push_back(state);
  step(state);
  if (state->finished) return {};
  return RoutineHandle(state);
}

// Runs the coroutine to its next suspension, then either ends it or files its new wait. Both
// passes and start() resume routines through here.
void RoutineRunner::step(const std::shared_ptr<RoutineState>& state) {
  // Cleared so that a suspension which began no wait shows up in file() as None instead of as the
  // previous wait.
  state->wait = WaitKind::None;
  // While this is set, stop() only marks the state; destroying a coroutine that is still executing
  // would pull its frame from under it.
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  if (!state->coroutine) return;
  auto& promise = state->coroutine.promise();
  if (promise.error) {
    try {
      // Rethrown only to make it the current exception for the log; it ends this routine and goes
      // no further.
      std::rethrow_exception(promise.error);
    } catch (...) {
      logCurrentException("timed routine");
    }
    promise.error = nullptr;
    finish(*state);
  } else if (state->coroutine.done() || state->finished) {
    finish(*state);
  } else {
    file(state);
  }
}

void RoutineRunner::file(const std::shared_ptr<RoutineState>& state) {
  // Pairs the state with its present waitSerial. Once the routine begins another wait or ends,
  // current() turns false and the entry is skipped wherever it lies.
  const Waiting waiting{state, state->waitSerial};
  switch (state->wait) {
    case WaitKind::ScaledSeconds:
      scaled_.push_back({waiting, state->until});
      std::push_heap(scaled_.begin(), scaled_.end(), EndsLater{});
      break;
    case WaitKind::RealSeconds:
      real_.push_back({waiting, state->until});
      std::push_heap(real_.begin(), real_.end(), EndsLater{});
      break;
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back(waiting);
      break;
    case WaitKind::NextFrame:
    case WaitKind::Predicate:
    case WaitKind::Routine:
      polledLater_.push_back(waiting);
      break;
    case WaitKind::None:
      break;  // suspended on something that is no wait of ours: it never resumes
  }
}

void RoutineRunner::finish(RoutineState& state) {
  if (state.coroutine) {
    state.coroutine.destroy();
    state.coroutine = {};
  }
  markEnded(state);
}

// Asked for polled waits only. Timed waits are judged by takeDue(), hence false for them here.
bool RoutineRunner::isDue(const RoutineState& s, uint64_t frame) const {
  // A wait begun in frame 10 is refused by a pass for frame 10 and can first end in frame 11, even
  // if its condition already holds.
  if (frame <= s.waitFrame) return false;
  switch (s.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Predicate:
      return s.predicate && s.predicate();
    case WaitKind::Routine: {
      // An expired state counts as ended, so waiting on an empty handle or on a routine already
      // swept does not hang.
      auto awaited = s.awaited.lock();
      return !awaited || awaited->finished;
    }
    case WaitKind::ScaledSeconds:
    case WaitKind::RealSeconds:
    case WaitKind::EndOfFrame:
    case WaitKind::None:
      return false;
  }
  return false;
}

void RoutineRunner::takeDue(TimedQueue& queue, TimeTicks now, uint64_t frame, std::vector<Waiting>& out) {
  // A wait begun in this very frame (a 0 s wait started by a per-frame call) resumes next frame.
  std::vector<TimedWaiting> begunThisFrame;
  while (!queue.empty() && queue.front().until <= now) {
    std::pop_heap(queue.begin(), queue.end(), EndsLater{});
    TimedWaiting waiting = std::move(queue.back());
    queue.pop_back();
    if (!waiting.current()) continue;
    // Set aside rather than pushed straight back: its end time has passed, so it would return to
    // the front and this loop would never finish.
    if (waiting.state->waitFrame >= frame)
      begunThisFrame.push_back(std::move(waiting));
    else
      out.push_back(std::move(waiting));
  }
  for (auto& waiting : begunThisFrame) {
    queue.push_back(std::move(waiting));
    std::push_heap(queue.begin(), queue.end(), EndsLater{});
  }
}

void RoutineRunner::resumeDue(uint64_t frame, TimeTicks scaledNow, TimeTicks unscaledNow) {
  // The polled waits filed since the last pass join the list, which stays in start order.
  if (!polledLater_.empty()) {
    // Only the newcomers are sorted; the merge then relies on polled_ being in order already,
    // which spares sorting the whole list each frame.
    std::sort(polledLater_.begin(), polledLater_.end(),
              [](const Waiting& a, const Waiting& b) { return byStartOrder(a.state, b.state); });
    const size_t middle = polled_.size();
    polled_.insert(polled_.end(), polledLater_.begin(), polledLater_.end());
    polledLater_.clear();
    std::inplace_merge(polled_.begin(), polled_.begin() + std::ptrdiff_t(middle), polled_.end(),
                       [](const Waiting& a, const Waiting& b) { return byStartOrder(a.state, b.state); });
  }
  due_.clear();
  takeDue(scaled_, scaledNow, frame, due_);
  takeDue(real_, unscaledNow, frame, due_);
  std::sort(due_.begin(), due_.end(),
            [](const Waiting& a, const Waiting& b) { return byStartOrder(a.state, b.state); });

  // The ended timed waits and the polled ones, together in start order. A polled wait is asked when
  // its turn comes, so a routine resumed earlier in the pass can end what it waits for. Routines
  // filed during the pass wait in polledLater_ or the queues, never in what is walked here.
  const size_t polledCount = polled_.size();
  size_t timed = 0, polled = 0;
  while (timed < due_.size() || polled < polledCount) {
    // Takes the lower serial of the two heads. With timed serials 2 and 5 and polled serial 3, the
    // routines are handled in the order 2, 3, 5.
    const bool takeTimed = polled >= polledCount ||
                           (timed < due_.size() && due_[timed].state->serial < polled_[polled].state->serial);
    const Waiting waiting = takeTimed ? due_[timed++] : polled_[polled++];
    RoutineState& s = *waiting.state;
    // Checked at its turn, since a routine resumed earlier in this pass may have stopped this one.
    if (!waiting.current()) continue;
    // A routine whose host has died is ended here without being resumed, as its body may use the
    // host.
    if (!hostAlive(s)) {
      finish(s);
      continue;
    }
    if (!takeTimed) {
      bool due = false;
      try {
        due = isDue(s, frame);
      } catch (...) {
        logCurrentException("timed routine wait condition");
        finish(s);
        continue;
      }
      if (!due) continue;
    }
    step(waiting.state);
  }
  due_.clear();
  // Polled entries stay in place while the pass walks them by index. Those whose routine moved on
  // are dropped now; those not yet due remain for the next frame.
  std::erase_if(polled_, [](const Waiting& w) { return !w.current(); });
  sweep();
}

void RoutineRunner::resumeEndOfFrame() {
  if (endOfFrame_.empty()) return;
  // Waits begun while this pass runs go to the emptied list, for the next frame's pass.
  endOfFramePass_.swap(endOfFrame_);
  // Entries were filed in the order the routines were stepped, which need not be their start
  // order.
  std::sort(endOfFramePass_.begin(), endOfFramePass_.end(),
            [](const Waiting& a, const Waiting& b) { return byStartOrder(a.state, b.state); });
  for (const Waiting& waiting : endOfFramePass_) {
    if (!waiting.current()) continue;
    if (!hostAlive(*waiting.state)) {
      finish(*waiting.state);
      continue;
    }
    step(waiting.state);
  }
  endOfFramePass_.clear();
}

// Leaves the stopped routines in routines_, so the list is not changed by the stops themselves;
// sweep() removes them later. A routine that calls this from its own step is only marked.
void RoutineRunner::stopAll(const Component& host) {
  for (auto& s : routines_) {
    if (s->host != &host || s->finished) continue;
    RoutineHandle(s).stop();
  }
}

void RoutineRunner::sweep() {
  // Ended routines stay listed (and in the queues) until they make up half of what is held; then one
  // walk lets them all go, so the cost is spread over the routines that ended.
  if (*ended_ < 64 || *ended_ * 2 < routines_.size()) return;
  *ended_ = 0;
  auto done = [](const std::shared_ptr<RoutineState>& s) { return s->finished && !s->running; };
  for (auto& s : routines_) {
    if (done(s) && s->coroutine) {
      s->coroutine.destroy();
      s->coroutine = {};
    }
  }
  std::erase_if(routines_, done);
  auto keepCurrent = [](TimedQueue& queue) {
    std::erase_if(queue, [](const TimedWaiting& w) { return !w.current(); });
    // Erasing from the middle can break the heap order that takeDue() depends on, so the heap is
    // rebuilt.
    std::make_heap(queue.begin(), queue.end(), EndsLater{});
  };
  keepCurrent(scaled_);
  keepCurrent(real_);
  std::erase_if(endOfFrame_, [](const Waiting& w) { return !w.current(); });
  // polled_ needs no pass here, as resumeDue() drops its stale entries just before calling
  // sweep().
  std::erase_if(polledLater_, [](const Waiting& w) { return !w.current(); });
}

void RoutineRunner::clear() {
  for (auto& s : routines_) {
    s->finished = true;
    s->predicate = nullptr;
    if (s->coroutine && !s->running) {
      s->coroutine.destroy();
      s->coroutine = {};
    }
  }
  routines_.clear();
  scaled_.clear();
  real_.clear();
  polled_.clear();
  polledLater_.clear();
  endOfFrame_.clear();
  endOfFramePass_.clear();
  due_.clear();
  *ended_ = 0;
}

// Counts by flag because routines_ also holds ended routines until a sweep.
size_t RoutineRunner::runningCount() const {
  return size_t(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->finished; }));
}

}  // namespace engine
