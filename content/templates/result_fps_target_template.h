// The template objects of the target range's result: the dialog (a dimmed landscape canvas with a
// paper panel holding the pass or fail title, the total against the required total, a grid of one
// row per hit and the Home, Replay and Next buttons) and one result row.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kResultFpsTargetTemplate = "UIResult";
inline constexpr const char* kResultRowTemplate = "FpsTargetResultRow";

// Builds "UIResult" > "Dim", "Panel" (the part that pops in) > "Title", "BtnSetting", "Score" (>
// "Value"), "Required" (> "Value"), "Stats" and "Buttons" (> "BtnHome", "BtnReplay", "BtnNext").
engine::SceneObject* BuildResultFpsTarget(engine::Application& app);

// One row: a small card with the hit's number ("Number") and its score ("Score").
engine::SceneObject* BuildResultRow(engine::Application& app);

}  // namespace gunsim
