// The template object of the target range's in-game dialog: a landscape canvas without a background
// (drags on the range reach the hand), with Back and Settings in the top corners, the level, running
// total and shots left in a bar at the top, and the Shoot button in the lower left corner.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kIngameFpsTargetTemplate = "UIIngameFpsTarget";

// Builds "UIIngameFpsTarget" > "Hud" (the part that pops in) > "BtnBack", "BtnSetting", "Bar" (>
// "Level", "Total", "Shots") and "BtnShoot".
engine::SceneObject* BuildIngameFpsTarget(engine::Application& app);

}  // namespace gunsim
