// Scenes registered by name with a builder; loads replace the current scene at the end of a frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;

// An asynchronous load: progress rises to exactly 0.9 and holds there until activation is allowed;
// the scene then replaces the current one in a later frame and progress becomes 1.
class AsyncSceneLoad {
 public:
  const std::string& sceneName() const { return name_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  uint64_t requestedFrame_ = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Application&)>;
  // The message written when a name was never registered.
  static constexpr const char* kUnknownSceneMessage =
      "Couldn't be loaded because it has not been added to the build settings. To add a scene to the build "
      "settings use the menu File->Build Settings...";

  explicit SceneManager(Application& app) : app_(app) {}

  void registerScene(std::string name, Builder builder);
  bool isRegistered(const std::string& name) const;
  std::vector<std::string> sceneNames() const;
  // Replaces the current scene at the end of this frame. An unknown name writes the error above and
  // loads nothing (returns false).
  bool loadScene(const std::string& name);
  // Starts an asynchronous load; null (and nothing written) for an unknown name.
  std::shared_ptr<AsyncSceneLoad> loadSceneAsync(const std::string& name);
  // Builds a scene at once, without a frame (used to start the first scene).
  bool loadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return active_; }
  // How many scene loads have been applied.
  int loadCount() const { return loadCount_; }

  // Frame phase: applies a due load.
  void applyPending();

 private:
  void apply(const std::string& name);

  Application& app_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pendingName_;
  std::shared_ptr<AsyncSceneLoad> pendingAsync_;
  int loadCount_ = 0;
};

}  // namespace engine
