// A native panel for tests with every part a scene can give it, built the way a template builds one
// (wired before the creation steps run), under a holder of its own.
#pragma once

#include <string>

#include "ads/native/admob_native_panel.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace native_testing {

// Builds a complete native panel in the running application's world and hands back plain pointers
// to the panel and its holder. The parts are created first and then assigned to the panel's
// fields, all inside one construction scope, so the panel's creation steps find every field set.
// The struct owns nothing.
struct TestPanelParts {
  gunsim::AdmobNativePanel* panel = nullptr;
  engine::SceneObject* holder = nullptr;
};

// Every part gets a rectangle of 100 by 100, so none has an empty area. The transform is returned
// because callers reach the object through it to add more components.
inline engine::RectTransform* TestPart(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* object = engine::createObject(name, parent);
  auto* rect = object->addComponent<engine::RectTransform>();
  rect->setSizeDelta({100, 100});
  return rect;
}

// The panel starts inactive (a panel activates itself once an ad is laid in).
inline TestPanelParts BuildTestPanel(gunsim::AdmobNativeType type, const std::string& name = "NativePanel") {
  // Must come before the first object is created and last until the wiring is done; a field set
  // after the scope ends would come too late for the creation steps.
  engine::ConstructionScope scope(engine::app().world());
  engine::SceneObject* holder = engine::createObject(name + "Holder");
  engine::RectTransform::ensure(*holder);
  holder->addComponent<engine::Canvas>();
  engine::SceneObject* root = &TestPart(holder, name)->object();
  auto* panel = root->addComponent<gunsim::AdmobNativePanel>();
  panel->admobNativeType = type;
  auto text = [root](const std::string& part) {
    return TestPart(root, part)->object().addComponent<engine::Text>();
  };
  auto image = [root](const std::string& part) {
    return TestPart(root, part)->object().addComponent<engine::Image>();
  };
  panel->containter = &TestPart(root, "Content")->object();
  panel->adHeadLine = text("Headline");
  panel->advertiser = text("Advertiser");
  panel->adBody = text("Body");
  panel->adIcon = image("Icon");
  // The fitter sits on the icon's own object, so it works on that picture's rectangle.
  panel->adIconAspectRatioFitter = panel->adIcon->object().addComponent<engine::AspectRatioFitter>();
  panel->adChoice = image("AdChoices");
  panel->adImage = image("Image");
  panel->adImageAspectRatioFitter = panel->adImage->object().addComponent<engine::AspectRatioFitter>();
  // The click area is a part of its own, so the collider is separate from the ad's picture.
  engine::RectTransform* area = TestPart(root, "ClickArea");
  area->object().addComponent<engine::Image>();
  panel->adImageCollider = area->object().addComponent<engine::BoxCollider2D>();
  panel->callToAction = &TestPart(root, "CallToAction")->object();
  panel->callToActionText = text("CallToActionText");
  engine::RectTransform* install = TestPart(root, "Install");
  // Stars, store and price are children of this object, not of the root, so switching the group
  // off hides all three together.
  panel->installGroup = &install->object();
  panel->starRatingFill = TestPart(&install->object(), "Stars")->object().addComponent<engine::Image>();
  // A filled image can be drawn in part, which a rating such as 4.5 of 5 stars needs.
  panel->starRatingFill->setType(engine::ImageType::Filled);
  panel->store = TestPart(&install->object(), "Store")->object().addComponent<engine::Text>();
  panel->price = TestPart(&install->object(), "Price")->object().addComponent<engine::Text>();
  install->object().setActive(false);
  engine::RectTransform* close = TestPart(root, "Close");
  close->object().addComponent<engine::Image>();
  panel->closeBtn = close->object().addComponent<engine::Button>();
  panel->closeTxt = text("CloseText");
  // Comes after the parts are wired and still inside the scope, so the panel is already inactive
  // when the scope ends.
  root->setActive(false);
  return {panel, holder};
}

}  // namespace native_testing
