// The template object of the hidden debug mode: a canvas in front of everything with a thin spot in
// the middle of the screen's top margin that counts taps toward the switch, and the panel of the
// slow-motion, auto-play and show/hide toggles, shown while the mode is on.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kDebugModeTemplate = "DebugMode";
// In front of the dialogs (999999), so that the spot and the panel are always within reach.
inline constexpr int kDebugModeSortingOrder = 1000000;

// Builds "DebugMode" > "Panel" (its first child: "SlowMotion", "AutoPlay", "ShowHide") and "DebugSpot".
engine::SceneObject* BuildDebugMode(engine::Application& app);

}  // namespace gunsim
