// The target range's world (see fps_target_geometry.h): the orthographic camera, the range picture
// with the backstop behind it, the target with its 2D box and the parent of its holes, and the hand
// holding the gun with its muzzle, smoke, sight and sound; also the template of a bullet hole.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

class HandController;

inline constexpr const char* kBulletHoleTemplate = "FpsTargetHole";

struct FpsTargetWorld {
  engine::SceneObject* target = nullptr;
  HandController* hand = nullptr;
};

// Builds "Main Camera", "Range", "Target" (> "Board", "Holes") and "Hand" (> "Gun", "Muzzle" >
// "Smoke", "Sight") in the current scene.
FpsTargetWorld BuildFpsTargetWorld(engine::Application& app);

// One hole mark: a dark circle with a lighter rim, drawn over the target.
engine::SceneObject* BuildBulletHole(engine::Application& app);

}  // namespace gunsim
