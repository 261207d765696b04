// The application: owns the scene tree, time, scenes, assets, services and the main-thread queue,
// and runs one frame in a fixed order of phases (the list in docs/engine.md):
//
//   1  input is sampled                      (FramePhase::Input hooks)
//   2  time advances
//   3  the engine's main-thread queue drains (work posted by other threads)
//   4  onStart of components that have not had it, in creation order
//   5  onUpdate, in creation order
//   6  timed routines whose waits have ended resume
//   7  tweens advance                        (FramePhase::Tweens hooks)
//   8  onLateUpdate, in creation order
//   9  drawing, skipped when headless        (FramePhase::Draw hooks)
//  10  end-of-frame waits resume
//  11  deferred destruction
//  12  a requested scene load is applied
//  13  a requested quit runs the quit hooks, then destroys everything
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

enum class FramePhase { Input, AfterTime, BeforeUpdate, Tweens, Draw, EndOfFrame, AfterSceneLoad };

// Where a piece of phase work falls inside its phase: lower first, equal ranks in the order they were
// added. The engine's own services take ranks from 100 to 900 (docs/engine.md lists them in order);
// the layers above take kBeforeEngine or kAfterEngine, or a rank between two pieces of the engine's.
namespace PhaseRank {
inline constexpr int kBeforeEngine = 0;
inline constexpr int kAfterEngine = 1000;
}  // namespace PhaseRank

struct AppConfig {
  std::filesystem::path dataDirectory;  // persistent data; created when missing
  std::filesystem::path assetsDirectory = GUNSIM_ASSETS_DIR;
  std::string applicationIdentifier = "com.gunsim.game";
  bool headless = true;
  double fixedStep = 1.0 / 60.0;  // seconds per frame for step()
  uint64_t randomSeed = 0x5eed;
  std::shared_ptr<WallClock> wallClock;       // the system clock when empty
  std::shared_ptr<MonotonicClock> realClock;  // the system clock when empty
};

// Something attached to an application for its whole life (tweens, UI, input, storage, ...). The
// engine's own are made in one fixed order when the application starts (engine/startup); the others
// when they are first asked for.
class Service {
 public:
  virtual ~Service() = default;
};

class Application {
 public:
  explicit Application(AppConfig config);
  // Quits (with the quit hooks) if that has not happened, then resets class-wide state.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The running application (one at a time), or null.
  static Application* current();

  const AppConfig& config() const { return config_; }
  const std::filesystem::path& dataDirectory() const { return config_.dataDirectory; }
  const std::string& applicationIdentifier() const { return config_.applicationIdentifier; }
  bool headless() const { return config_.headless; }

  World& world() { return *world_; }
  SceneManager& scenes() { return scenes_; }
  Assets& assets() { return assets_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Random& random() { return random_; }
  WallClock& wallClock() { return *wallClock_; }
  MonotonicClock& realClock() { return *realClock_; }
  const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return mainQueue_; }

  // Runs one frame whose unscaled length is dt seconds (clamped to the maximum delta).
  void step(double dt);
  // Runs frames of the fixed step.
  void stepFrames(int frames);
  // Runs fixed-step frames until at least `seconds` of unscaled time have passed.
  void advance(double seconds);

  // Asks to quit at the end of this frame.
  void requestQuit() { quitRequested_ = true; }
  // Runs the quit sequence now (outside a frame).
  void quit();
  bool hasQuit() const { return quit_; }

  // Work to run in a phase of every frame, at its rank (PhaseRank). Work added while its phase runs
  // first runs the next time that phase comes round.
  void addPhaseHook(FramePhase phase, int rank, std::string name, std::function<void()> hook);
  // The names of a phase's work, in the order it runs.
  std::vector<std::string> phaseWork(FramePhase phase) const;

  // The application's service of type T, made with T(Application&) if it has none yet.
  template <class T>
  T& service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto made = std::make_unique<T>(*this);
      T* raw = made.get();
      services_.emplace(key, std::move(made));
      serviceOrder_.push_back(key);
      return *raw;
    }
    return static_cast<T&>(*it->second);
  }
  // The application's service of type T, or null: never makes one.
  template <class T>
  T* findService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  void runHooks(FramePhase phase);

  AppConfig config_;
  std::shared_ptr<WallClock> wallClock_;
  std::shared_ptr<MonotonicClock> realClock_;
  std::shared_ptr<MainThreadQueue> mainQueue_;
  TimeState time_;
  Random random_;
  Assets assets_;
  SceneManager scenes_;
  std::unique_ptr<World> world_;
  std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
  std::vector<std::type_index> serviceOrder_;
  struct PhaseHook {
    int rank;
    std::string name;
    std::function<void()> run;
  };
  struct PhaseHooks {
    std::vector<PhaseHook> hooks;  // by rank, equal ranks in the order added
    std::vector<PhaseHook> added;  // added while the phase ran; they join after it
    bool running = false;
  };
  static void insertByRank(std::vector<PhaseHook>& hooks, PhaseHook hook);
  std::vector<PhaseHooks> hooks_;
  bool quitRequested_ = false;
  bool quit_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
