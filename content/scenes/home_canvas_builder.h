// The home screen of "GameShooting": the header with the settings button, the three tabs, a scrolling
// page of gun tiles per tab, the banner's space at the bottom and the two markers the list's height is
// fitted between.
#pragma once

namespace engine {
class SceneObject;
}

namespace gunsim {

inline constexpr const char* kHomeCanvasName = "HomeCanvas";

// Builds the home canvas (its UIHomeCanvas wired to every part) and returns its root.
engine::SceneObject* BuildHomeCanvas();

}  // namespace gunsim
