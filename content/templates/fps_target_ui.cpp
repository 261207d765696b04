// The target range's shared UI parts.
#include "content/templates/fps_target_ui.h"

#include "content/look.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace gunsim::fps_target_ui {

using namespace template_ui;

// Builds the canvas and the buttons that the target range's screens share. Both button makers
// follow one path: place an element, put a picture on it, then make the button over that same
// picture.
engine::Canvas* LandscapeCanvas(engine::SceneObject* root) {
  engine::RectTransform::ensure(*root);
  auto* canvas = root->addComponent<engine::Canvas>();
  auto* scaler = root->addComponent<engine::CanvasScaler>();
  scaler->setReferenceResolution(kLandscapeReference);
  // Halfway between the two ends, so width and height weigh equally in the scale.
  scaler->setMatchWidthOrHeight(0.5f);
  return canvas;
}

engine::Button* IconButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& sprite) {
  // The anchor serves as both minimum and maximum, so the size is the button's own and does not
  // grow with the parent.
  engine::RectTransform* rect = Element(parent, name, anchor, anchor, position, size);
  engine::Image* picture = Picture(rect, engine::Color::white(), sprite);
  // A sprite of another shape than the given size is fitted inside it instead of being stretched.
  picture->setPreserveAspect(true);
  return PictureButton(rect, picture);
}

engine::Button* CaptionButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Color colour, const std::string& caption) {
  engine::RectTransform* rect = Element(parent, name, anchor, anchor, position, look::kButtonSize);
  // Sliced drawing keeps the sprite's corners undistorted at the look's button size.
  engine::Image* picture = Picture(rect, colour, shell_sprites::kButton, engine::ImageType::Sliced);
  Label(Stretch(&rect->object(), "Label"), "<b>" + caption + "</b>", look::kTextButton,
        engine::Color::white());
  return PictureButton(rect, picture);
}

}  // namespace gunsim::fps_target_ui
