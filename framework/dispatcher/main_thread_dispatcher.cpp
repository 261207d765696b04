// The main-thread dispatcher's queue and drain.
//
// The drain takes the pending entries under the lock and runs them outside it, so a routine's first
// step never holds the lock while it might wait on a thread that is enqueueing. Entries queued on the
// main thread during a drain join the batch being run and run in the same drain, in order; entries
// queued by other threads meanwhile wait for the next frame's drain.
#include "framework/dispatcher/main_thread_dispatcher.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/thread.h"

namespace gunsim {
namespace {

struct DispatcherState {
  std::mutex mutex;
  std::deque<engine::Routine> executionQueue;  // guarded by mutex
  engine::Ref<MainThreadDispatcher> instance;  // guarded by mutex
  std::deque<engine::Routine> batch;           // main thread only
  bool draining = false;                       // main thread only
};

DispatcherState& state() {
  static DispatcherState s;
  return s;
}

engine::Ref<MainThreadDispatcher> liveInstance() {
  std::lock_guard lock(state().mutex);
  return state().instance;
}

void setInstance(MainThreadDispatcher* dispatcher) {
  std::lock_guard lock(state().mutex);
  state().instance = dispatcher;
}

}  // namespace

void MainThreadDispatcher::registerReset() {
  static const bool registered = engine::registerStaticReset([] {
    std::deque<engine::Routine> dropped;
    {
      std::lock_guard lock(state().mutex);
      dropped.swap(state().executionQueue);
      state().instance.reset();
    }
    state().batch.clear();
    state().draining = false;
  });
  (void)registered;
}

engine::Ref<MainThreadDispatcher> MainThreadDispatcher::instance() { return liveInstance(); }

bool MainThreadDispatcher::IsExist() {
  registerReset();
  if (liveInstance()) return true;
  // Making one touches scene objects, which only the main thread may do.
  if (!engine::isMainThread() || !engine::Application::current()) return false;
  try {
    engine::SceneObject* copy = engine::instantiate(kTemplateName);
    if (copy) {
      if (auto* dispatcher = copy->getComponentInChildren<MainThreadDispatcher>(true)) {
        if (!liveInstance()) setInstance(dispatcher);
      }
    }
  } catch (...) {
    engine::logCurrentException("MainThreadDispatcher template");
  }
  return bool(liveInstance());
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  if (!IsExist()) throw std::runtime_error(kMissingMessage);
  if (!routine) return;
  DispatcherState& s = state();
  if (s.draining && engine::isMainThread()) {
    s.batch.push_back(std::move(routine));
    return;
  }
  std::lock_guard lock(s.mutex);
  s.executionQueue.push_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!IsExist()) throw std::runtime_error(kMissingMessage);
  if (!action) return;
  Enqueue(ActionWrapper(std::move(action)));
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
  if (action) action();
  co_await engine::NextFrame{};
}

size_t MainThreadDispatcher::PendingCount() {
  std::lock_guard lock(state().mutex);
  return state().executionQueue.size() + state().batch.size();
}

void MainThreadDispatcher::onCreate() {
  registerReset();
  MainThreadDispatcher* current = liveInstance().get();
  if (current && current != this) {
    engine::destroy(&object());
    return;
  }
  setInstance(this);
  // Kept across loads whatever the editor flag says.
  engine::dontDestroyOnLoad(&object());
}

void MainThreadDispatcher::onUpdate() {
  if (liveInstance().get() == this) drain();
}

void MainThreadDispatcher::drain() {
  DispatcherState& s = state();
  {
    std::lock_guard lock(s.mutex);
    while (!s.executionQueue.empty()) {
      s.batch.push_back(std::move(s.executionQueue.front()));
      s.executionQueue.pop_front();
    }
  }
  s.draining = true;
  while (!s.batch.empty()) {
    MainThreadDispatcher* host = liveInstance().get();
    if (!host) {
      // No dispatcher to host the rest: they wait, in order, for the next one's first drain.
      std::lock_guard lock(s.mutex);
      while (!s.batch.empty()) {
        s.executionQueue.push_front(std::move(s.batch.back()));
        s.batch.pop_back();
      }
      break;
    }
    engine::Routine next = std::move(s.batch.front());
    s.batch.pop_front();
    try {
      (void)host->startRoutine(std::move(next));
    } catch (...) {
      engine::logCurrentException("MainThreadDispatcher drain");
    }
  }
  s.draining = false;
}

}  // namespace gunsim
