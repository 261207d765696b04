// A loading overlay for tests, built the way a scene builds one: content, spinner, picture with an
// aspect-ratio fitter, message label and slider, wired before its creation step runs.
#pragma once

#include <string>
#include <vector>

#include "ads/overlay/ads_loading.h"
#include "engine/core/engine.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace overlay_testing {

// Describes and builds a loading overlay whose parts all hang under one content object. The
// defaults give two picture names and no messages; a caller may pass empty lists for both.
struct OverlaySetup {
  std::vector<std::string> pictures = {"break_wide", "break_tall"};
  std::vector<std::string> messages;
  bool upperCase = false;
};

inline gunsim::AdsLoading* BuildTestOverlay(const OverlaySetup& setup) {
  // Opened before the component is added, so that the overlay's fields can be filled in before its
  // creation step reads them.
  engine::ConstructionScope scope(engine::app().world());
  engine::SceneObject* root = engine::createObject("AdsLoading");
  engine::RectTransform::ensure(*root);
  root->addComponent<engine::Canvas>();
  auto* overlay = root->addComponent<gunsim::AdsLoading>();
  engine::SceneObject* content = engine::createObject("Content", root);
  engine::SceneObject* spinner = engine::createObject("Spinner", content);
  spinner->addComponent<engine::Image>();
  engine::SceneObject* picture = engine::createObject("Picture", content);
  overlay->loadingImage = picture->addComponent<engine::Image>();
  overlay->aspectRatioFitter = picture->addComponent<engine::AspectRatioFitter>();
  overlay->message = engine::createObject("Message", content)->addComponent<engine::Text>();
  overlay->loadingSlider = engine::createObject("Slider", content)->addComponent<engine::Slider>();
  // Spinner, picture, message and slider are children of content, while the component sits on the
  // root: hiding content hides them all and leaves the component's own object active.
  overlay->content = content;
  overlay->loadingObject = spinner;
  overlay->loadingSpriteInReoucesFolder = setup.pictures;
  overlay->messages = setup.messages;
  overlay->isToUpperCase = setup.upperCase;
  return overlay;
}

}  // namespace overlay_testing
