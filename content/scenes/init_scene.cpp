// The first scene's objects.
#include "content/scenes/init_scene.h"

#include "content/look.h"
#include "content/scenes/kept_managers.h"
#include "content/scenes/main_camera.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/data/data_game_manager.h"
#include "shell/constants/sc_static.h"

namespace gunsim {
namespace {

void BuildInitScene(engine::Application& app) {
  MakeMainCamera(look::kNight);
  // The start-up runs once per launch; the managers it placed live on.
  if (DataGameManager::instance) {
    engine::logWarning("InitScene: the start-up has already run in this launch");
    return;
  }
  MakeKeptManagers(app, true);
}

}  // namespace

void RegisterInitScene(engine::Application& app) {
  app.scenes().registerScene(ScStatic::CurrentScene, BuildInitScene);
}

}  // namespace gunsim
