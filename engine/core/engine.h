// Class-wide shortcuts to the running application, in the style game code reads best:
// engine::createObject("Panel"), engine::destroy(object), engine::loadScene("Home"), ...
#pragma once

#include <string>

#include "engine/core/application.h"

namespace engine {

// The running application; aborts with a message when there is none.
Application& app();

SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
void destroy(SceneObject* object, double delaySeconds = 0);
void destroy(Component* component);
// Keeps the object's root across scene loads.
void dontDestroyOnLoad(SceneObject* object);
SceneObject* instantiate(const std::string& templateName, SceneObject* parent = nullptr);
SceneObject* find(std::string_view path);
bool loadScene(const std::string& name);
std::shared_ptr<AsyncSceneLoad> loadSceneAsync(const std::string& name);
const std::string& activeSceneName();

template <class T>
T* findObjectOfType(bool includeInactive = false) {
  return app().world().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  return app().world().findObjectsOfType<T>(includeInactive);
}

}  // namespace engine
