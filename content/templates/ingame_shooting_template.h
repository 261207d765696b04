// The in-game dialog of mode 1 as a template object: a full-screen area that takes the firing presses,
// Back and Settings at the top, the bullet row under them, and the four fire-mode buttons at the bottom,
// each with its marker. "UIIngameShooting/BulletIcon" is one round of the row.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kIngameShootingTemplate = "UIIngameShooting";
inline constexpr const char* kBulletIconTemplate = "UIIngameShooting/BulletIcon";

engine::SceneObject* BuildIngameShooting(engine::Application& app);
engine::SceneObject* BuildBulletIcon(engine::Application& app);

}  // namespace gunsim
