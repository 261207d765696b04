// The scene "FpsTarget", the target range of mode 3, played in landscape: the range world, the level
// list, the scene's menu manager with the in-game, result and settings dialogs, and the level
// controller. Started on its own, it makes the kept managers first.
#pragma once

namespace engine {
class Application;
}

namespace gunsim {

// Builds the scene in the current (empty) scene.
void BuildFpsTargetScene(engine::Application& app);

// Registers the scene, its templates and its pictures with the application.
void RegisterFpsTargetContent(engine::Application& app);

}  // namespace gunsim
