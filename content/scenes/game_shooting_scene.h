// The scene "GameShooting": the home screen and mode 1. Its camera, its menu manager (the in-game and
// settings dialogs), the mode-1 manager with the torch controller, the shake input, the gun anchor, the
// home canvas and the reload object over everything of mode 1.
#pragma once

namespace engine {
class Application;
}

namespace gunsim {

inline constexpr const char* kReloadObjectPath = "ReloadCanvas/BulletReload";

// Registers the scene under ScStatic::MODE_SHOOTING.
void RegisterGameShootingScene(engine::Application& app);
// Builds the scene now (the registered builder): the kept managers first, when they are missing.
void BuildGameShootingScene(engine::Application& app);

}  // namespace gunsim
