// Small builders for the UI parts of template objects: a rectangle placed by anchors, a stretched
// rectangle, a picture, a label and a picture button. They only create and configure objects; the
// template's construction scope runs the components' creation steps afterwards.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace gunsim::template_ui {

engine::RectTransform* Element(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchorMin,
                               engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size,
                               engine::Vec2 pivot = {0.5f, 0.5f});
// A rectangle filling its parent.
engine::RectTransform* Stretch(engine::SceneObject* parent, const std::string& name);
// A picture of the named sprite (a plain rectangle for an empty name).
engine::Image* Picture(engine::RectTransform* rect, engine::Color color, const std::string& sprite = "",
                       engine::ImageType type = engine::ImageType::Simple);
// A label that takes no pointer hits.
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
// A button drawn by its picture, which takes the taps.
engine::Button* PictureButton(engine::RectTransform* rect, engine::Image* picture);

}  // namespace gunsim::template_ui
