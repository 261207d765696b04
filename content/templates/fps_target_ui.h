// UI parts shared by the target range's screens, which are laid out for a landscape screen of
// 1920 x 1080: the landscape canvas, round picture buttons and captioned buttons in the game's look.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Button;
class Canvas;
class SceneObject;
}  // namespace engine

namespace gunsim::fps_target_ui {

inline constexpr engine::Vec2 kLandscapeReference{1920, 1080};
inline constexpr engine::Vec2 kIconButtonSize{120, 120};

// Makes `root` a canvas scaled against the landscape reference resolution.
engine::Canvas* LandscapeCanvas(engine::SceneObject* root);
// A button drawn by a picture, at `position` from the anchor point.
engine::Button* IconButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& sprite);
// A button of the look's size (the sliced button sprite tinted `colour`) with a caption.
engine::Button* CaptionButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Color colour, const std::string& caption);

}  // namespace gunsim::fps_target_ui
