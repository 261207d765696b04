// The in-game dialog of mode 1 as a template object: a full-screen area that takes the firing presses,
// Back and Settings at the top, the bullet row under them, and the four fire-mode buttons at the bottom,
// each with its marker. "UIIngameShooting/BulletIcon" is one round of the row.
#pragma once

#include "content/look.h"

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kIngameShootingTemplate = "UIIngameShooting";
inline constexpr const char* kBulletIconTemplate = "UIIngameShooting/BulletIcon";

// The fire-mode buttons sit just above the small banner's place; this is their top edge, in pixels from
// the screen's bottom, so the scene can place the reload object above them.
inline constexpr float kModeButtonHeight = 170;
inline constexpr float kModeButtonsBottom = look::kBannerPlace + look::kTileGap;
inline constexpr float kModeButtonsTop = kModeButtonsBottom + kModeButtonHeight;

engine::SceneObject* BuildIngameShooting(engine::Application& app);
engine::SceneObject* BuildBulletIcon(engine::Application& app);

}  // namespace gunsim
