// The scene "GameFps" (mode 2): the camera with the gun parent in its space, a shooting range to
// look at, the in-game panel with its buttons and counter, the crosshair, the two scope views, the
// scene's menu manager for the settings dialog, and the mode's manager.
#pragma once

namespace engine {
class Application;
}

namespace gunsim::fps {

// Object names a scenario or a test reaches.
inline constexpr const char* kFpsCanvas = "FpsCanvas";
inline constexpr const char* kScopeCanvas = "ScopeCanvas";
inline constexpr const char* kManagerObject = "GameFPSManger";
inline constexpr const char* kCameraObject = "Main Camera";
inline constexpr const char* kGunParent = "Main Camera/GunParent";

void RegisterGameFpsScene(engine::Application& app);

}  // namespace gunsim::fps
