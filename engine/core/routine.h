// Timed routines: C++20 coroutines started on a host component and resumed by the frame loop.
//
//   engine::Routine blink(Light* light) {
//     while (true) { light->toggle(); co_await engine::WaitSeconds(0.5); }
//   }
//   RoutineHandle h = startRoutine(blink(light));   // the first step runs inside this call
//
// Waits: WaitSeconds (scaled time, stands still at time scale 0), WaitRealSeconds (unscaled),
// NextFrame, EndOfFrame, WaitUntil(predicate), a RoutineHandle (until that routine ends) or a Routine
// (started on the same host, then awaited). A 0 s wait resumes next frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/time.h"

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Predicate, Routine };

// A routine body, not yet started. Move-only; a routine can be started once.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  explicit operator bool() const { return bool(handle_); }
  // Hands the coroutine over to the runner.
  std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

  // Awaiting a Routine starts it on the awaiting routine's host and waits for its end.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

using RoutineCoroutine = std::coroutine_handle<Routine::promise_type>;

// What the runner keeps for each started routine.
struct RoutineState {
  RoutineCoroutine coroutine;
  const Component* host = nullptr;
  std::shared_ptr<LifeToken> hostToken;  // the host's life token, to notice its destruction
  uint64_t serial = 0;                   // start order
  WaitKind wait = WaitKind::None;
  uint64_t waitSerial = 0;  // counts the waits begun, so the runner can tell a wait it filed is over
  TimeTicks until = 0;      // the scaled or unscaled clock at which a timed wait ends
  uint64_t waitFrame = 0;   // the frame in which the current wait began
  std::function<bool()> predicate;
  std::weak_ptr<RoutineState> awaited;
  std::shared_ptr<size_t> endedCount;  // the runner's count of routines that ended since its last sweep
  bool running = false;
  bool finished = false;
};

// A weak handle to a started routine: stop it or ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool isRunning() const;
  explicit operator bool() const { return isRunning(); }
  // Stops the routine; it never resumes. Harmless when it already ended.
  void stop();
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
// Records the wait on the suspended routine's state.
void beginWait(RoutineCoroutine h, WaitKind kind, double seconds);
void beginPredicateWait(RoutineCoroutine h, std::function<bool()> predicate);
void beginRoutineWait(RoutineCoroutine h, std::weak_ptr<RoutineState> awaited);
RoutineHandle startChild(RoutineCoroutine parent, Routine child);
}  // namespace detail

// Seconds of scaled time. A reusable descriptor: many routines may await one object.
struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const { detail::beginWait(h, WaitKind::ScaledSeconds, seconds); }
  void await_resume() const noexcept {}
};

// Seconds of real (unscaled) time; runs on while the time scale is 0.
struct WaitRealSeconds {
  double seconds;
  explicit WaitRealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const { detail::beginWait(h, WaitKind::RealSeconds, seconds); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const { detail::beginWait(h, WaitKind::NextFrame, 0); }
  void await_resume() const noexcept {}
};

// Resumes after drawing, before deferred destruction.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const { detail::beginWait(h, WaitKind::EndOfFrame, 0); }
  void await_resume() const noexcept {}
};

// Checked once a frame, from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const { detail::beginPredicateWait(h, predicate); }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const {
    detail::beginPredicateWait(h, [p = predicate] { return !p(); });
  }
  void await_resume() const noexcept {}
};

// Awaiting a handle waits until that routine has ended (at once if it already has).
inline auto operator co_await(RoutineHandle handle) {
  struct Awaiter {
    RoutineHandle handle;
    bool await_ready() const { return !handle.isRunning(); }
    void await_suspend(RoutineCoroutine h) const { detail::beginRoutineWait(h, handle.state()); }
    void await_resume() const noexcept {}
  };
  return Awaiter{std::move(handle)};
}

struct Routine::ChildAwaiter {
  Routine child;
  RoutineHandle started;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(RoutineCoroutine h) {
    started = detail::startChild(h, std::move(child));
    if (!started.isRunning()) return false;  // ended in its first step: go on at once
    detail::beginRoutineWait(h, started.state());
    return true;
  }
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this), {}}; }

}  // namespace engine
