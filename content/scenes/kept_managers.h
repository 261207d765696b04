// The managers the first scene places for the whole run, kept across scene loads: the main-thread
// dispatcher, the game data, the start-up conductor, the analytics handle, the ads manager with the ad
// network's provider, the wait screen, the loading overlay and the hidden debug mode. A scene started
// on its own (a scenario's `scene` command, gunsim --scene) makes them here when they are missing and
// starts the ads, so it plays as it does after the start-up.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kKeptManagersName = "KeptManagers";

// Makes the kept managers under one root kept across scene loads, unless a game data manager already
// lives (the start-up made them). Returns the root it made, or null when it made none.
engine::SceneObject* EnsureKeptManagers(engine::Application& app);

}  // namespace gunsim
