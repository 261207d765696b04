// Class-wide shortcuts to the running application.
#include "engine/core/engine.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

// Each shortcut below goes through this call, so none of them checks for a missing application.
// Since the result is a reference, there is no null to hand back: without a current application
// the process ends here, and a caller cannot recover.
Application& app() {
  Application* current = Application::current();
  if (!current) {
    std::fprintf(stderr, "engine used with no application running\n");
    std::abort();
  }
  return *current;
}

SceneObject* createObject(std::string name, SceneObject* parent) {
  return app().world().createObject(std::move(name), parent);
}
void destroy(SceneObject* object, double delaySeconds) { app().world().destroy(object, delaySeconds); }
void destroy(Component* component) { app().world().destroy(component); }
void dontDestroyOnLoad(SceneObject* object) { app().world().keepAcrossLoads(object); }
// Goes to the assets rather than the world, unlike createObject, because the new object is built
// from a named template.
SceneObject* instantiate(const std::string& templateName, SceneObject* parent) {
  return app().assets().instantiate(templateName, parent);
}
SceneObject* find(std::string_view path) { return app().world().find(path); }
bool loadScene(const std::string& name) { return app().scenes().loadScene(name); }
std::shared_ptr<AsyncSceneLoad> loadSceneAsync(const std::string& name) {
  return app().scenes().loadSceneAsync(name);
}
const std::string& activeSceneName() { return app().scenes().activeSceneName(); }

}  // namespace engine
