// The overlay's hierarchy and its editor-set fields.
#include "content/templates/ads_loading_template.h"

#include "ads/overlay/ads_loading.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace gunsim {

using engine::Color;
using namespace template_ui;

// Builds the loading overlay as a tree of UI objects and hands the parts to the AdsLoading
// component, which drives them afterwards. Everything visible hangs under one content object,
// while the canvas and the component stay on the root. The references have to be in place before
// the closing OnValidate call.
engine::SceneObject* BuildAdsLoading(engine::Application&) {
  engine::SceneObject* root = engine::createObject(kAdsLoadingTemplate);
  engine::RectTransform::ensure(*root);
  auto* canvas = root->addComponent<engine::Canvas>();
  canvas->setSortingOrder(kAdsLoadingSortingOrder);
  root->addComponent<engine::CanvasScaler>();
  auto* overlay = root->addComponent<AdsLoading>();

  engine::RectTransform* content = Stretch(root, "Content");
  Picture(content, Color::rgba8(18, 24, 40, 242));  // blocks the taps under the overlay

  engine::RectTransform* picture =
      Element(&content->object(), "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {720, 480});
  overlay->loadingImage = Picture(picture, Color::white());
  auto* fitter = picture->object().addComponent<engine::AspectRatioFitter>();
  // The width stays 720 and the height follows the picture's ratio: a 3:2 picture is 480 high, a
  // 16:9 one 405.
  fitter->setAspectMode(engine::AspectMode::WidthControlsHeight);
  overlay->aspectRatioFitter = fitter;
  // Shown only by the shows that ask for the ad-break picture; the start-up steps leave it hidden.
  picture->object().setActive(false);

  engine::RectTransform* spinner =
      Element(&content->object(), "Spinner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {160, 160});
  Picture(spinner, Color::white(), shell_sprites::kSpinner)->setRaycastTarget(false);
  overlay->loadingObject = &spinner->object();

  engine::RectTransform* message =
      Element(&content->object(), "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -330}, {940, 200});
  overlay->message = Label(message, "", 48, Color::white());

  engine::RectTransform* sliderRect =
      Element(&content->object(), "Slider", {0.5f, 0}, {0.5f, 0}, {0, 260}, {820, 36});
  Picture(Stretch(&sliderRect->object(), "Background"), Color::rgba8(70, 82, 110), shell_sprites::kBar,
          engine::ImageType::Sliced)
      ->setRaycastTarget(false);
  engine::RectTransform* fillArea = Stretch(&sliderRect->object(), "Fill Area");
  // Has no width of its own and is pinned to the left edge; the slider widens it with its value,
  // so at a quarter it covers 205 of the 820 units.
  engine::RectTransform* fill = Element(&fillArea->object(), "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
  Picture(fill, Color::rgba8(60, 141, 255), shell_sprites::kBar, engine::ImageType::Sliced)
      ->setRaycastTarget(false);
  auto* slider = sliderRect->object().addComponent<engine::Slider>();
  slider->setFillRect(fill);
  slider->setInteractable(false);  // progress only: the player cannot drag it
  overlay->loadingSlider = slider;

  // The component gets the content child and not the root, so switching the content off leaves the
  // component's own object active.
  overlay->content = &content->object();
  overlay->loadingSpriteInReoucesFolder = {shell_sprites::kLoadingBreak1, shell_sprites::kLoadingBreak2};
  overlay->OnValidate();
  return root;
}

}  // namespace gunsim
