// Scene registry and replacing loads.
#include "engine/core/scene_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {

void SceneManager::registerScene(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::isRegistered(const std::string& name) const { return builders_.count(name) > 0; }

std::vector<std::string> SceneManager::sceneNames() const {
  std::vector<std::string> names;
  for (auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

bool SceneManager::loadScene(const std::string& name) {
  if (!isRegistered(name)) {
    logError(kUnknownSceneMessage);
    return false;
  }
  pendingName_ = name;
  pendingAsync_.reset();
  return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
  if (!isRegistered(name)) return nullptr;
  auto load = std::make_shared<AsyncSceneLoad>();
  load->name_ = name;
  load->requestedFrame_ = app_.time().frameCount;
  pendingAsync_ = load;
  pendingName_.clear();
  return load;
}

bool SceneManager::loadSceneNow(const std::string& name) {
  if (!isRegistered(name)) {
    logError(kUnknownSceneMessage);
    return false;
  }
  apply(name);
  return true;
}

void SceneManager::applyPending() {
  if (!pendingName_.empty()) {
    std::string name = std::move(pendingName_);
    pendingName_.clear();
    apply(name);
    return;
  }
  if (!pendingAsync_) return;
  auto load = pendingAsync_;
  // The content is "loaded" by the end of the frame that asked; activation waits for permission and
  // happens in a later frame.
  if (load->progress_ < 0.9f) {
    load->progress_ = 0.9f;
    return;
  }
  if (!load->allowSceneActivation) return;
  pendingAsync_.reset();
  apply(load->name_);
  load->progress_ = 1.f;
  load->done_ = true;
}

void SceneManager::apply(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) return;
  World& world = app_.world();
  // The old scene goes first, so a new scene's singletons never meet the doomed instances.
  world.destroySceneObjects();
  active_ = name;
  ++loadCount_;
  ConstructionScope scope(world);
  try {
    it->second(app_);
  } catch (...) {
    logCurrentException("building scene '" + name + "'");
  }
}

}  // namespace engine
