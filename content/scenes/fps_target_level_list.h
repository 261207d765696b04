// The target range's level list: a landscape canvas over the range with the header (Back, the title,
// Settings) and the grid the tiles are made in, the level table, and the template of one level tile.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

class UIHomeFpsTarget;

inline constexpr const char* kLevelTileTemplate = "FpsTargetLevelTile";
inline constexpr const char* kLevelListName = "LevelCanvas";

// Builds "LevelCanvas" > "Header" (> "BtnBack", "Title", "BtnSetting") and "Levels" in the current
// scene, with the level table read from its asset.
UIHomeFpsTarget* BuildFpsTargetLevelList(engine::Application& app);

// One tile: "Background" (the button) > "Level", "Distance", "Unit", "Points", "IconLock", "IconPass";
// both icons hidden.
engine::SceneObject* BuildLevelTile(engine::Application& app);

}  // namespace gunsim
