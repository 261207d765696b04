// The in-game dialog's hierarchy and its editor-set fields.
#include "content/templates/ingame_shooting_template.h"

#include <string>

#include "content/look.h"
#include "content/templates/game_sprites.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/mode1/ui_ingame_shooting.h"

namespace gunsim {
namespace {

using engine::Color;
using namespace template_ui;

// Builds the shooting dialog and one round for its bullet row, and hands the dialog its parts
// through its public fields. A transparent image on the root catches presses, and the controls are
// its descendants, so a press on a button meets the button first and a press elsewhere reaches the
// root. ModeButton returns its button and passes its marker back through a reference, so the
// marker list must have its size before the first call. The row starts empty: the dialog gets the
// rounds' template name and the row itself.
constexpr float kTopBarHeight = 200;
constexpr float kRoundButton = 140;

// A square icon button: a navy card with a white picture.
engine::Button* IconButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, const char* icon) {
  engine::RectTransform* rect = Element(parent, name, anchor, anchor, position, {kRoundButton, kRoundButton});
  engine::Image* card = Picture(rect, Color::white(), game_sprites::kTile, engine::ImageType::Sliced);
  // A 76 picture centred in a 140 card leaves 32 on each side. It takes no taps, so they land on
  // the card, the picture the button is made with.
  Picture(Element(&rect->object(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {76, 76}), Color::white(),
          icon)
      ->setRaycastTarget(false);
  return PictureButton(rect, card);
}

// One fire-mode button and its marker, which lights the button in the accent colour.
engine::Button* ModeButton(engine::SceneObject* parent, const std::string& name, int slot,
                           const char* caption, const char* icon, engine::Ref<engine::SceneObject>& marker) {
  // Four widths and three gaps fill the 1080 units between the margins. As x is a centre, slot 3
  // ends at margin + 4 widths + 3 gaps, which is 1080 less the margin.
  const float width = (1080 - 2 * look::kMargin - 3 * look::kTileGap) / 4;
  const float x = look::kMargin + slot * (width + look::kTileGap) + width / 2;
  // The centre stands half a height above kModeButtonsBottom, so the top edge falls on
  // kModeButtonsTop, the height other code places things by.
  engine::RectTransform* rect =
      Element(parent, name, {0, 0}, {0, 0}, {x, kModeButtonsBottom + kModeButtonHeight / 2},
              {width, kModeButtonHeight});
  engine::Image* card = Picture(rect, Color::white(), game_sprites::kTile, engine::ImageType::Sliced);
  // Made before the icon and the label, so the lit card covers the plain one but stays behind
  // both.
  engine::RectTransform* lit = Stretch(&rect->object(), "Marker");
  Picture(lit, look::kAccent, shell_sprites::kButton, engine::ImageType::Sliced)->setRaycastTarget(false);
  marker = &lit->object();
  Picture(Element(&rect->object(), "Icon", {0.5f, 1}, {0.5f, 1}, {0, -58}, {72, 72}), Color::white(), icon)
      ->setRaycastTarget(false);
  Label(Element(&rect->object(), "Label", {0, 0}, {1, 0}, {0, 36}, {0, 50}), caption, look::kTextSmall,
        Color::white());
  return PictureButton(rect, card);
}

}  // namespace

engine::SceneObject* BuildIngameShooting(engine::Application&) {
  engine::SceneObject* root = engine::createObject(kIngameShootingTemplate);
  engine::RectTransform::ensure(*root);
  auto* canvas = root->addComponent<engine::Canvas>();
  root->addComponent<engine::CanvasScaler>();
  root->addComponent<engine::CanvasGroup>();
  auto* dialog = root->addComponent<UIIngameShooting>();
  dialog->_canvas = canvas;
  dialog->_bulletIcon = kBulletIconTemplate;
  // The whole screen takes the firing presses; it shows nothing of its own.
  root->addComponent<engine::Image>()->setColor({0, 0, 0, 0});

  engine::RectTransform* content = Stretch(root, "Content");
  dialog->ObjAnim = &content->object();
  engine::SceneObject* top =
      &Element(&content->object(), "TopBar", {0, 1}, {1, 1}, {0, 0}, {0, kTopBarHeight}, {0.5f, 1})->object();
  // The offset is to the button's centre: half of 140 plus the margin leaves exactly the margin at
  // the screen's edge. Settings mirrors it with negative values.
  dialog->btnBack =
      IconButton(top, "BtnBack", {0, 0.5f}, {look::kMargin + kRoundButton / 2, 0}, game_sprites::kBack);
  dialog->btnSetting =
      IconButton(top, "BtnSetting", {1, 0.5f}, {-look::kMargin - kRoundButton / 2, 0}, game_sprites::kGear);

  // The row starts 210 below the top, 10 under the bar. Its 420 holds four lines of rounds: 4 * 92
  // + 3 * 14 = 410.
  engine::RectTransform* row = Element(&content->object(), "BulletRow", {0, 1}, {1, 1},
                                       {0, -kTopBarHeight - 10}, {-2 * look::kMargin, 420}, {0.5f, 1});
  auto* grid = row->object().addComponent<engine::GridLayoutGroup>();
  grid->setCellSize({40, 92});
  grid->setSpacing({8, 14});
  grid->setChildAlignment(engine::TextAnchor::UpperCenter);
  dialog->listBullet = &row->object();

  engine::SceneObject* modes = &Stretch(&content->object(), "Modes")->object();
  dialog->_icon.resize(4);
  dialog->btnSingerMode =
      ModeButton(modes, "BtnSingle", 0, "Single", game_sprites::kModeSingle, dialog->_icon[0]);
  dialog->btnBurstMode =
      ModeButton(modes, "BtnBurst", 1, "Burst", game_sprites::kModeBurst, dialog->_icon[1]);
  dialog->btnAutoMode = ModeButton(modes, "BtnAuto", 2, "Auto", game_sprites::kModeAuto, dialog->_icon[2]);
  dialog->btnShake = ModeButton(modes, "BtnShake", 3, "Shake", game_sprites::kModeShake, dialog->_icon[3]);
  // Starts at 1, so Single alone is lit when the dialog is built.
  for (size_t i = 1; i < dialog->_icon.size(); ++i) dialog->_icon[i]->setActive(false);
  return root;
}

// One round without a sprite or a size of its own: the row's grid sets the 40 x 92 cell, and the
// kept aspect stops a sprite from stretching to fill it. Raycasts are off so that a firing press
// over the row still reaches the root.
engine::SceneObject* BuildBulletIcon(engine::Application&) {
  engine::SceneObject* root = engine::createObject("Bullet");
  engine::RectTransform::ensure(*root);
  auto* picture = root->addComponent<engine::Image>();
  picture->setPreserveAspect(true);
  picture->setRaycastTarget(false);
  return root;
}

}  // namespace gunsim
