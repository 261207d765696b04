// The template UI builders.
#include "content/templates/template_ui.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace gunsim::template_ui {

// Builds UI parts in two steps: Element creates a child object and places its rectangle, and
// Picture, Label and PictureButton then add a component to the object of such a rectangle. Each
// returns what it made, so the image from Picture can be passed on to PictureButton. Stretch is
// Element with fixed anchors.
engine::RectTransform* Element(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchorMin,
                               engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size,
                               engine::Vec2 pivot) {
  engine::SceneObject* object = engine::createObject(name, parent);
  engine::RectTransform* rect = engine::RectTransform::ensure(*object);
  rect->setAnchors(anchorMin, anchorMax);
  rect->setPivot(pivot);
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(position);
  return rect;
}

engine::RectTransform* Stretch(engine::SceneObject* parent, const std::string& name) {
  // Anchors on the parent's corners with no size difference give the parent's own size: 300 by 200
  // inside a 300 by 200 parent.
  return Element(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image* Picture(engine::RectTransform* rect, engine::Color color, const std::string& sprite,
                       engine::ImageType type) {
  auto* image = rect->object().addComponent<engine::Image>();
  image->setColor(color);
  if (!sprite.empty()) image->setSprite(engine::app().assets().findSprite(sprite));
  image->setType(type);
  return image;
}

engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor anchor) {
  auto* label = rect->object().addComponent<engine::Text>();
  label->setText(text);
  label->setFontSize(size);
  label->setColor(color);
  label->setAlignment(anchor);
  // Text lying over a button's picture would otherwise catch the tap meant for the button.
  label->setRaycastTarget(false);
  return label;
}

engine::Button* PictureButton(engine::RectTransform* rect, engine::Image* picture) {
  auto* button = rect->object().addComponent<engine::Button>();
  button->setTargetGraphic(picture);
  return button;
}

}  // namespace gunsim::template_ui
