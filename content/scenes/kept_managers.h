// The managers the first scene places for the whole run, kept across scene loads: the main-thread
// dispatcher, the game data, the start-up conductor, the analytics handle, the consent glue, the ads
// manager with the ad network's provider, the wait screen, the loading overlay and the hidden debug
// mode. "InitScene" makes them for the start-up; a scene started on its own (a scenario's `scene`
// command, gunsim --scene) makes them here when they are missing and starts the ads, so it plays as it
// does after the start-up.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kKeptManagersName = "KeptManagers";

// Makes the kept managers under a new root kept across scene loads, as the first scene places them;
// the start-up conductor runs the start-up from its first frame when `runStartUp`. Returns the root.
engine::SceneObject* MakeKeptManagers(engine::Application& app, bool runStartUp);

// Makes the kept managers, without the start-up, unless a game data manager already lives (the
// start-up made them); the player record is prepared and the ads are started as the start-up would,
// and the game counts as loaded. Returns the root it made, or null when it made none.
engine::SceneObject* EnsureKeptManagers(engine::Application& app);

}  // namespace gunsim
