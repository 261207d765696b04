// The main-thread dispatcher's queue and drain.
//
// The drain takes the pending entries under the lanes' locks and runs them outside them, so a
// routine's first step never holds a lock while it might wait on a thread that is enqueueing. Entries
// queued on the main thread during a drain join the batch being run and run in the same drain, in
// order; entries queued by other threads meanwhile wait for the next frame's drain. Each thread
// queues into a lane of its own (dispatch_lanes.h), so producers do not contend for one lock.
#include "framework/dispatcher/main_thread_dispatcher.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/thread.h"
#include "framework/dispatcher/dispatch_lanes.h"

namespace gunsim {
void registerDispatcherReset();
}

namespace gunsim {
namespace {

using dispatch::Entry;

struct DispatcherState {
  // Whether the instance is alive, for the threads that may not touch its handle. Every enqueue reads
  // it, so it has a cache line of its own, away from the drain's writes below.
  alignas(64) std::atomic<bool> live{false};
  // The rest is main-thread state.
  alignas(64) engine::Ref<MainThreadDispatcher> instance;
  std::vector<Entry> leftovers;  // taken by a drain whose dispatcher went; first in the next drain
  std::vector<Entry> joining;    // queued on the main thread during the drain, which runs them too
  size_t joiningNext = 0;        // the next of them to run
  bool draining = false;
};

DispatcherState& state() {
  static DispatcherState s;
  return s;
}

bool instanceLive() {
  if (engine::isMainThread()) return bool(state().instance);
  return state().live.load(std::memory_order_acquire);
}

void setInstance(MainThreadDispatcher* dispatcher) {
  state().instance = dispatcher;
  state().live.store(dispatcher != nullptr, std::memory_order_release);
}

// Queues the entry if a live dispatcher exists; false if not.
bool tryQueue(Entry& entry) {
  if (!instanceLive()) return false;
  DispatcherState& s = state();
  if (engine::isMainThread() && s.draining)  // draining is main-thread state: ask who we are first
    s.joining.push_back(std::move(entry));
  else
    dispatch::Push(std::move(entry));
  return true;
}

void queue(Entry&& entry) {
  registerDispatcherReset();
  if (tryQueue(entry)) return;
  if (!MainThreadDispatcher::IsExist() || !tryQueue(entry))
    throw std::runtime_error(MainThreadDispatcher::kMissingMessage);
}

}  // namespace

void MainThreadDispatcher::registerReset() { registerDispatcherReset(); }

void registerDispatcherReset() {
  static const bool registered = engine::registerStaticReset([] {
    dispatch::Clear();
    setInstance(nullptr);
    state().leftovers.clear();
    state().joining.clear();
    state().joiningNext = 0;
    state().draining = false;
  });
  (void)registered;
}

engine::Ref<MainThreadDispatcher> MainThreadDispatcher::instance() { return state().instance; }

bool MainThreadDispatcher::IsExist() {
  registerReset();
  if (instanceLive()) return true;
  // Making one touches scene objects, which only the main thread may do.
  if (!engine::isMainThread() || !engine::Application::current()) return false;
  try {
    engine::SceneObject* copy = engine::instantiate(kTemplateName);
    if (copy) {
      if (auto* dispatcher = copy->getComponentInChildren<MainThreadDispatcher>(true)) {
        if (!instanceLive()) setInstance(dispatcher);
      }
    }
  } catch (...) {
    engine::logCurrentException("MainThreadDispatcher template");
  }
  return instanceLive();
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  if (!routine) {
    if (!IsExist()) throw std::runtime_error(kMissingMessage);
    return;
  }
  queue(Entry{std::move(routine), {}, 0});
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!action) {
    if (!IsExist()) throw std::runtime_error(kMissingMessage);
    return;
  }
  queue(Entry{{}, std::move(action), 0});
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
  if (action) action();
  co_await engine::NextFrame{};
}

size_t MainThreadDispatcher::PendingCount() {
  const DispatcherState& s = state();
  return dispatch::Count() + s.leftovers.size() + (s.joining.size() - s.joiningNext);
}

void MainThreadDispatcher::onCreate() {
  registerReset();
  MainThreadDispatcher* current = state().instance.get();
  if (current && current != this) {
    engine::destroy(&object());
    return;
  }
  setInstance(this);
  // Kept across loads whatever the editor flag says.
  engine::dontDestroyOnLoad(&object());
}

void MainThreadDispatcher::onUpdate() {
  if (state().instance.get() == this) drain();
}

void MainThreadDispatcher::onDestroy() {
  if (state().instance.get() == this) state().live.store(false, std::memory_order_release);
}

namespace {

// Runs one entry on the host; false, with nothing run, once the host is gone.
bool RunEntry(const engine::Ref<MainThreadDispatcher>& hostRef, Entry& entry) {
  MainThreadDispatcher* host = hostRef.get();
  if (!host) return false;
  try {
    if (entry.action)
      entry.action();
    else if (entry.routine)
      (void)host->startRoutine(std::move(entry.routine));
  } catch (...) {
    engine::logCurrentException("MainThreadDispatcher drain");
  }
  return true;
}

}  // namespace

// Order: what a gone dispatcher's drain left, then everything queued until now, then what those
// entries queue on the main thread. Once the host is gone the rest waits, in that order, for the
// next dispatcher's first drain.
void MainThreadDispatcher::drain() {
  DispatcherState& s = state();
  const engine::Ref<MainThreadDispatcher> host = s.instance;
  auto run = [&host](Entry& entry) { return RunEntry(host, entry); };
  s.draining = true;
  std::vector<Entry> unrun;
  std::vector<Entry> left;
  left.swap(s.leftovers);
  size_t next = 0;
  while (next < left.size() && run(left[next])) ++next;
  if (next < left.size())
    unrun.assign(std::make_move_iterator(left.begin() + std::ptrdiff_t(next)),
                 std::make_move_iterator(left.end()));
  else
    dispatch::TakeAll(run, unrun);
  // Indexing, not iterators: an entry run here may queue more.
  while (unrun.empty() && s.joiningNext < s.joining.size()) {
    Entry entry = std::move(s.joining[s.joiningNext++]);
    if (!run(entry)) unrun.push_back(std::move(entry));
  }
  s.leftovers = std::move(unrun);
  s.draining = false;
  // Main-thread entries that could not run go back to the lanes: they were queued after everything
  // the lanes held when this drain began.
  for (; s.joiningNext < s.joining.size(); ++s.joiningNext)
    dispatch::Push(std::move(s.joining[s.joiningNext]));
  s.joining.clear();
  s.joiningNext = 0;
}

}  // namespace gunsim
