// The debug mode's hierarchy and its editor-set fields.
#include "content/templates/debug_mode_template.h"

#include <string>

#include "content/look.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "shell/debug/debug_mode.h"
#include "shell/debug/debug_mode_listenner.h"

namespace gunsim {
namespace {

using engine::Color;
using namespace template_ui;

// The spot lies in the screen's top margin, where no control of the game's screens sits (they keep
// look::kMargin from the edges), so it takes no tap meant for them.
constexpr engine::Vec2 kSpotSize{300, 56};
// The panel starts below the screens' top bars.
constexpr float kPanelTop = 240;
constexpr float kRowHeight = 110;
constexpr float kRowGap = 20;
constexpr float kPanelWidth = 600;

// One row of the panel: its name on a card, and an on/off switch whose "on" picture is the toggle's
// checkmark.
engine::Toggle* ToggleRow(engine::SceneObject* panel, const std::string& name, const std::string& caption,
                          int index, bool on) {
  const float y = -(kRowGap + float(index) * (kRowHeight + kRowGap));
  engine::RectTransform* row =
      Element(panel, name, {0, 1}, {1, 1}, {0, y}, {-2 * kRowGap, kRowHeight}, {0.5f, 1});
  engine::Image* card = Picture(row, look::kNavy, shell_sprites::kButton, engine::ImageType::Sliced);
  Label(Element(&row->object(), "Caption", {0, 0}, {1, 1}, {30, 0}, {-60, 0}), caption, look::kTextSmall,
        Color::white(), engine::TextAnchor::MiddleLeft);
  engine::RectTransform* knob = Element(&row->object(), "Switch", {1, 0.5f}, {1, 0.5f}, {-100, 0}, {140, 70});
  Picture(knob, Color::white(), shell_sprites::kHapticOff)->setRaycastTarget(false);
  engine::Image* onPicture =
      Picture(Stretch(&knob->object(), "On"), Color::white(), shell_sprites::kHapticOn);
  onPicture->setRaycastTarget(false);
  auto* toggle = row->object().addComponent<engine::Toggle>();
  toggle->setTargetGraphic(card);
  toggle->setGraphic(onPicture);
  toggle->setIsOnWithoutNotify(on);
  return toggle;
}

}  // namespace

engine::SceneObject* BuildDebugMode(engine::Application&) {
  engine::SceneObject* root = engine::createObject(kDebugModeTemplate);
  engine::RectTransform::ensure(*root);
  root->addComponent<engine::Canvas>()->setSortingOrder(kDebugModeSortingOrder);
  root->addComponent<engine::CanvasScaler>();
  auto* mode = root->addComponent<DebugMode>();

  // The panel must be the first child: the show/hide toggle works on it.
  engine::RectTransform* panel = Element(root, "Panel", {0, 1}, {0, 1}, {look::kMargin, -kPanelTop},
                                         {kPanelWidth, 3 * kRowHeight + 4 * kRowGap}, {0, 1});
  Picture(panel, {look::kNavy.r, look::kNavy.g, look::kNavy.b, 0.1f}, shell_sprites::kPanel,
          engine::ImageType::Sliced)
      ->setRaycastTarget(false);
  mode->slowMotionToggle = ToggleRow(&panel->object(), "SlowMotion", "Slow motion", 0, false);
  mode->autoPlayToggle = ToggleRow(&panel->object(), "AutoPlay", "Auto play", 1, false);
  mode->showHideToggle = ToggleRow(&panel->object(), "ShowHide", "Buttons", 2, true);

  // The hidden spot: ten taps turn the mode on, one more turns it off again.
  engine::RectTransform* spot =
      Element(root, "DebugSpot", {0.5f, 1}, {0.5f, 1}, {0, 0}, kSpotSize, {0.5f, 1});
  engine::Image* spotPicture = Picture(spot, {0, 0, 0, 0});
  PictureButton(spot, spotPicture)->onClick().addPersistentListener([] {
    DebugMode::SetCount(DebugMode::Count() + 1);
  });

  // The panel shows while the mode is on.
  auto* listener = root->addComponent<DebugModeListenner>();
  const engine::Ref<engine::SceneObject> panelRef(&panel->object());
  listener->debugIsOn.addPersistentListener([panelRef] {
    if (engine::SceneObject* shown = panelRef.get()) shown->setActive(true);
  });
  listener->debugIsOff.addPersistentListener([panelRef] {
    if (engine::SceneObject* hidden = panelRef.get()) hidden->setActive(false);
  });
  panel->object().setActive(false);
  return root;
}

}  // namespace gunsim
