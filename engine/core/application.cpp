// The application and its frame: one straight list of phases, in the order documented in the header.
#include "engine/core/application.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/thread.h"

namespace engine {
namespace {
std::atomic<Application*> currentApp{nullptr};
constexpr size_t kPhaseCount = size_t(FramePhase::AfterSceneLoad) + 1;
}  // namespace

Application* Application::current() { return currentApp.load(std::memory_order_acquire); }

Application::Application(AppConfig config)
    : config_(std::move(config)),
      wallClock_(config_.wallClock ? config_.wallClock : std::make_shared<SystemWallClock>()),
      realClock_(config_.realClock ? config_.realClock : std::make_shared<SystemMonotonicClock>()),
      mainQueue_(std::make_shared<MainThreadQueue>()),
      random_(config_.randomSeed),
      assets_(*this, config_.assetsDirectory),
      scenes_(*this),
      hooks_(kPhaseCount) {
  Application* expected = nullptr;
  if (!currentApp.compare_exchange_strong(expected, this)) {
    std::fprintf(stderr, "only one application may run at a time\n");
    std::abort();
  }
  setMainThread();
  if (!config_.dataDirectory.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(config_.dataDirectory, ignored);
  }
  world_ = std::make_unique<World>(*this);
}

Application::~Application() {
  if (!quit_) quit();
  mainQueue_->close();
  // Services go in reverse order of creation; they may still look at the (empty) world.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  world_.reset();
  runStaticResets();
  currentApp.store(nullptr, std::memory_order_release);
}

void Application::insertByRank(std::vector<PhaseHook>& hooks, PhaseHook hook) {
  auto at = std::upper_bound(hooks.begin(), hooks.end(), hook.rank,
                             [](int rank, const PhaseHook& h) { return rank < h.rank; });
  hooks.insert(at, std::move(hook));
}

void Application::addPhaseHook(FramePhase phase, int rank, std::string name, std::function<void()> hook) {
  PhaseHooks& phaseHooks = hooks_[size_t(phase)];
  PhaseHook added{rank, std::move(name), std::move(hook)};
  if (phaseHooks.running)
    phaseHooks.added.push_back(std::move(added));
  else
    insertByRank(phaseHooks.hooks, std::move(added));
}

std::vector<std::string> Application::phaseWork(FramePhase phase) const {
  std::vector<std::string> names;
  for (const PhaseHook& hook : hooks_[size_t(phase)].hooks) names.push_back(hook.name);
  return names;
}

void Application::runHooks(FramePhase phase) {
  PhaseHooks& phaseHooks = hooks_[size_t(phase)];
  phaseHooks.running = true;
  for (PhaseHook& hook : phaseHooks.hooks) {
    try {
      hook.run();
    } catch (...) {
      logCurrentException("frame phase work '" + hook.name + "'");
    }
  }
  phaseHooks.running = false;
  for (PhaseHook& added : phaseHooks.added) insertByRank(phaseHooks.hooks, std::move(added));
  phaseHooks.added.clear();
}

void Application::step(double dt) {
  ENGINE_ASSERT_MAIN_THREAD("Application::step");
  if (quit_ || inFrame_) return;
  inFrame_ = true;
  // A measured frame time is rounded to the nearest tick (about 1.4 ns); the fixed step is exact.
  if (!(dt > 0)) dt = 0;
  if (dt > time_.maximumDeltaTime) dt = time_.maximumDeltaTime;

  // 1. input
  runHooks(FramePhase::Input);
  // 2. time
  time_.advanceFrame(toTimeTicks(dt));
  runHooks(FramePhase::AfterTime);
  // 3. work handed in from other threads
  mainQueue_->drain();
  runHooks(FramePhase::BeforeUpdate);
  // 4. first-frame calls
  world_->runStarts();
  // 5. per-frame calls
  world_->runUpdates();
  // 6. timed routines
  world_->routines().resumeDue(time_.frameCount, time_.ticks, time_.unscaledTicks);
  // 7. tweens
  runHooks(FramePhase::Tweens);
  // 8. late per-frame calls
  world_->runLateUpdates();
  // 9. drawing
  if (!config_.headless) runHooks(FramePhase::Draw);
  // 10. end-of-frame waits
  world_->routines().resumeEndOfFrame();
  runHooks(FramePhase::EndOfFrame);
  // 11. deferred destruction
  world_->flushDestroyed();
  // 12. scene load
  int loads = scenes_.loadCount();
  scenes_.applyPending();
  if (scenes_.loadCount() != loads) runHooks(FramePhase::AfterSceneLoad);
  inFrame_ = false;
  // 13. quit
  if (quitRequested_) quit();
}

void Application::stepFrames(int frames) {
  for (int i = 0; i < frames && !quit_; ++i) step(config_.fixedStep);
}

void Application::advance(double seconds) {
  const TimeTicks target = time_.unscaledTicks + toTimeTicks(seconds);
  // A step that gives no time at all would never reach the target.
  if (toTimeTicks(std::min(config_.fixedStep, time_.maximumDeltaTime)) <= 0) return;
  while (time_.unscaledTicks < target && !quit_) step(config_.fixedStep);
}

void Application::quit() {
  if (quit_) return;
  quit_ = true;
  // Every quit hook runs before anything is destroyed.
  world_->runQuitHooks();
  world_->destroyAll();
}

}  // namespace engine
