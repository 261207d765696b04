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

// Something attached to an application for its whole life (tweens, UI, input, storage, ...).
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

  // Work to run in a phase of every frame, in registration order.
  void addPhaseHook(FramePhase phase, std::function<void()> hook);

  // The service of type T, made on first use with T(Application&).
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
  std::vector<std::vector<std::function<void()>>> hooks_;
  bool quitRequested_ = false;
  bool quit_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
