// The timed-routine runner and the awaitables' hooks into it.
#include "engine/core/routine_runner.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

namespace {
RoutineState& stateOf(RoutineCoroutine h) { return *h.promise().state; }
}  // namespace

bool RoutineHandle::isRunning() const {
  auto s = state_.lock();
  return s && !s->finished;
}

void RoutineHandle::stop() {
  auto s = state_.lock();
  if (!s || s->finished) return;
  s->finished = true;
  s->predicate = nullptr;
  // A routine that stops itself is destroyed by the runner once its step returns.
  if (!s->running && s->coroutine) {
    s->coroutine.destroy();
    s->coroutine = {};
  }
}

namespace detail {

void beginWait(RoutineCoroutine h, WaitKind kind, double seconds) {
  RoutineState& s = stateOf(h);
  Application* app = Application::current();
  s.wait = kind;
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

RoutineHandle startChild(RoutineCoroutine parent, Routine child) {
  const Component* host = stateOf(parent).host;
  if (!host || !stateOf(parent).hostToken->alive) return {};
  return const_cast<Component*>(host)->startRoutine(std::move(child));
}

}  // namespace detail

RoutineRunner::~RoutineRunner() { clear(); }

RoutineHandle RoutineRunner::start(Component& host, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->coroutine = routine.release();
  state->coroutine.promise().state = state.get();
  state->host = &host;
  state->hostToken = host.lifeToken();
  ++host.routineCount_;
  routines_.push_back(state);
  step(state);
  if (state->finished) return {};
  return RoutineHandle(state);
}

void RoutineRunner::step(const std::shared_ptr<RoutineState>& state) {
  state->wait = WaitKind::None;
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  if (!state->coroutine) return;
  auto& promise = state->coroutine.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (...) {
      logCurrentException("timed routine");
    }
    promise.error = nullptr;
    finish(*state);
  } else if (state->coroutine.done() || state->finished) {
    finish(*state);
  }
}

void RoutineRunner::finish(RoutineState& state) {
  if (state.coroutine) {
    state.coroutine.destroy();
    state.coroutine = {};
  }
  state.finished = true;
  state.predicate = nullptr;
}

bool RoutineRunner::isDue(const RoutineState& s, uint64_t frame, TimeTicks scaledNow,
                          TimeTicks unscaledNow) const {
  if (frame <= s.waitFrame) return false;
  switch (s.wait) {
    case WaitKind::ScaledSeconds:
      return scaledNow >= s.until;
    case WaitKind::RealSeconds:
      return unscaledNow >= s.until;
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Predicate:
      return s.predicate && s.predicate();
    case WaitKind::Routine: {
      auto awaited = s.awaited.lock();
      return !awaited || awaited->finished;
    }
    case WaitKind::EndOfFrame:
    case WaitKind::None:
      return false;
  }
  return false;
}

void RoutineRunner::resumeDue(uint64_t frame, TimeTicks scaledNow, TimeTicks unscaledNow) {
  size_t count = routines_.size();  // routines started during the pass wait for their own waits
  for (size_t i = 0; i < count; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->finished) continue;
    if (!s->hostToken->alive.load(std::memory_order_relaxed)) {
      finish(*s);
      continue;
    }
    bool due = false;
    try {
      due = isDue(*s, frame, scaledNow, unscaledNow);
    } catch (...) {
      logCurrentException("timed routine wait condition");
      finish(*s);
      continue;
    }
    if (due) {
      auto keep = routines_[i];  // the vector may grow while the step runs
      step(keep);
    }
  }
  compact();
}

void RoutineRunner::resumeEndOfFrame() {
  ++endOfFramePass_;
  size_t count = routines_.size();
  uint64_t pass = endOfFramePass_;
  for (size_t i = 0; i < count; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->finished || s->wait != WaitKind::EndOfFrame || s->waitPass >= pass) continue;
    if (!s->hostToken->alive.load(std::memory_order_relaxed)) {
      finish(*s);
      continue;
    }
    auto keep = routines_[i];
    step(keep);
    if (!keep->finished && keep->wait == WaitKind::EndOfFrame) keep->waitPass = pass;
  }
}

void RoutineRunner::stopAll(const Component& host) {
  for (auto& s : routines_) {
    if (s->host != &host || s->finished) continue;
    RoutineHandle(s).stop();
  }
}

void RoutineRunner::compact() {
  auto done = [](const std::shared_ptr<RoutineState>& s) { return s->finished && !s->running; };
  bool any = false;
  for (auto& s : routines_) {
    if (!done(s)) continue;
    any = true;
    if (s->hostToken->alive.load(std::memory_order_relaxed) && s->host)
      --const_cast<Component*>(s->host)->routineCount_;
    if (s->coroutine) {
      s->coroutine.destroy();
      s->coroutine = {};
    }
  }
  if (any) routines_.erase(std::remove_if(routines_.begin(), routines_.end(), done), routines_.end());
}

void RoutineRunner::clear() {
  for (auto& s : routines_) {
    s->finished = true;
    if (s->coroutine && !s->running) {
      s->coroutine.destroy();
      s->coroutine = {};
    }
  }
  routines_.clear();
}

size_t RoutineRunner::runningCount() const {
  return size_t(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->finished; }));
}

}  // namespace engine
