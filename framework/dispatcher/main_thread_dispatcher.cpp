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
#include "framework/dispatcher/spin_lock.h"

namespace gunsim {
void registerDispatcherReset();
}

namespace gunsim {
namespace {

// A queued entry: a routine to start, or an action, which runs as ActionWrapper's first step would:
// at once, inside the drain. (Its wrapper would only wait one more frame and end, which nothing can
// observe, so the action runs without a coroutine frame of its own.)
struct Entry {
  engine::Routine routine;
  std::function<void()> action;
};

struct DispatcherState {
  SpinLock mutex;                              // held only to append, swap or read a handle
  std::vector<Entry> executionQueue;           // guarded by mutex
  engine::Ref<MainThreadDispatcher> instance;  // guarded by mutex
  std::vector<Entry> batch;                    // main thread only: the drain in progress
  size_t next = 0;                             // main thread only: next batch entry to run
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

// Queues the entry if a live dispatcher exists (one lock for the check and the append); false if not.
bool tryQueue(Entry& entry) {
  DispatcherState& s = state();
  if (engine::isMainThread() && s.draining) {  // draining is main-thread state: ask who we are first
    if (!s.instance) return false;
    s.batch.push_back(std::move(entry));
    return true;
  }
  std::lock_guard lock(s.mutex);
  if (!s.instance) return false;
  s.executionQueue.push_back(std::move(entry));
  return true;
}

void queue(Entry entry) {
  registerDispatcherReset();
  if (tryQueue(entry)) return;
  if (!MainThreadDispatcher::IsExist() || !tryQueue(entry))
    throw std::runtime_error(MainThreadDispatcher::kMissingMessage);
}

}  // namespace

void MainThreadDispatcher::registerReset() { registerDispatcherReset(); }

void registerDispatcherReset() {
  static const bool registered = engine::registerStaticReset([] {
    std::vector<Entry> dropped;
    {
      std::lock_guard lock(state().mutex);
      dropped.swap(state().executionQueue);
      state().instance.reset();
    }
    state().batch.clear();
    state().next = 0;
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
  if (!routine) {
    if (!IsExist()) throw std::runtime_error(kMissingMessage);
    return;
  }
  queue(Entry{std::move(routine), {}});
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!action) {
    if (!IsExist()) throw std::runtime_error(kMissingMessage);
    return;
  }
  queue(Entry{{}, std::move(action)});
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
  if (action) action();
  co_await engine::NextFrame{};
}

size_t MainThreadDispatcher::PendingCount() {
  std::lock_guard lock(state().mutex);
  return state().executionQueue.size() + (state().batch.size() - state().next);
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
    if (s.batch.empty()) {
      s.batch.swap(s.executionQueue);
    } else {
      for (auto& entry : s.executionQueue) s.batch.push_back(std::move(entry));
      s.executionQueue.clear();
    }
  }
  s.draining = true;
  s.next = 0;
  engine::Ref<MainThreadDispatcher> hostRef = liveInstance();
  // Indexing, not iterators: entries queued by an entry are appended to the batch while it runs.
  while (s.next < s.batch.size()) {
    MainThreadDispatcher* host = hostRef.get();
    if (!host) break;  // the rest wait, in order, for the next dispatcher's first drain
    Entry entry = std::move(s.batch[s.next++]);
    try {
      if (entry.action)
        entry.action();
      else if (entry.routine)
        (void)host->startRoutine(std::move(entry.routine));
    } catch (...) {
      engine::logCurrentException("MainThreadDispatcher drain");
    }
  }
  s.batch.erase(s.batch.begin(), s.batch.begin() + std::ptrdiff_t(s.next));
  s.next = 0;
  s.draining = false;
}

}  // namespace gunsim
