// The in-game dialog's hierarchy and its editor-set fields.
#include "content/templates/ingame_fps_target_template.h"

#include "content/look.h"
#include "content/templates/fps_target_sprites.h"
#include "content/templates/fps_target_ui.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/mode3/ui_ingame_fps_target.h"

namespace gunsim {
namespace {

using engine::Color;
using engine::Vec2;
using namespace template_ui;
namespace sprites = fps_target_sprites;

// Builds the in-game dialog on a landscape canvas: back and settings buttons in the top corners, a
// bar of figures between them and the shoot button at the bottom left. The visible parts hang
// under one "Hud" object. The dialog component gets its references through its fields as the parts
// are made, so a renamed or moved part stays wired as long as its field is still set.
constexpr Vec2 kBarSize{960, 130};
constexpr Vec2 kShootSize{280, 280};

// An icon and a value side by side in a section of the bar.
engine::Text* BarValue(engine::SceneObject* bar, const char* name, float x, const char* icon, Vec2 iconSize,
                       const char* text, Color colour) {
  // The x counts from the bar's middle. "Total" at 60 covers -70 to 190 and "Shots" at 330 covers
  // 200 to 460, inside the bar's half width of 480; a wider section would make the two overlap.
  engine::RectTransform* section = Element(bar, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {260, 110});
  Picture(Element(&section->object(), "Icon", {0, 0.5f}, {0, 0.5f}, {iconSize.x / 2, 0}, iconSize),
          Color::white(), icon)
      ->setRaycastTarget(false);
  // The value fills what the icon leaves, after a gap of 24. With a 72 wide icon it is 260 - 96 =
  // 164 wide and runs from 96 to the section's right edge; with a 36 wide one it starts at 60.
  return Label(
      Element(&section->object(), "Value", {0, 0}, {1, 1}, {iconSize.x / 2 + 12, 0}, {-iconSize.x - 24, 0}),
      text, look::kTextHead, colour, engine::TextAnchor::MiddleLeft);
}

}  // namespace

engine::SceneObject* BuildIngameFpsTarget(engine::Application&) {
  engine::SceneObject* root = engine::createObject(kIngameFpsTargetTemplate);
  engine::Canvas* canvas = fps_target_ui::LandscapeCanvas(root);
  root->addComponent<engine::CanvasGroup>();
  auto* dialog = root->addComponent<UIIngameFpsTarget>();
  dialog->canvas = canvas;

  engine::SceneObject* hud = &Stretch(root, "Hud")->object();
  // The buttons and the bar are children of this object, so whatever is done to it as a whole
  // carries them along.
  dialog->ObjAnim = hud;
  // Buttons are placed by their centres, so half the size is added to leave exactly the margin
  // between the picture's edge and the screen's.
  const float corner = look::kMargin + fps_target_ui::kIconButtonSize.x / 2;
  dialog->_btnBack = fps_target_ui::IconButton(hud, "BtnBack", {0, 1}, {corner, -corner},
                                               fps_target_ui::kIconButtonSize, sprites::kIconBack);
  dialog->_btnSetting = fps_target_ui::IconButton(hud, "BtnSetting", {1, 1}, {-corner, -corner},
                                                  fps_target_ui::kIconButtonSize, sprites::kIconSettings);

  // The pivot is at the top edge, so the bar hangs down from the margin and a change of height
  // moves only its lower edge.
  engine::RectTransform* bar =
      Element(hud, "Bar", {0.5f, 1}, {0.5f, 1}, {0, -look::kMargin}, kBarSize, {0.5f, 1});
  // The bar only shows figures: a drag that crosses it still moves the hand.
  Picture(bar, Color{look::kNavy.r, look::kNavy.g, look::kNavy.b, 0.88f}, shell_sprites::kPanel,
          engine::ImageType::Sliced)
      ->setRaycastTarget(false);
  // Stretched over the bar's height and held by its left edge: it covers 40 to 340 from the bar's
  // left, which ends 70 short of the "Total" section.
  dialog->levelTxt = Label(Element(&bar->object(), "Level", {0, 0}, {0, 1}, {40, 0}, {300, 0}, {0, 0.5f}),
                           "LEVEL 1", look::kTextHead, Color::white(), engine::TextAnchor::MiddleLeft);
  dialog->_textSumPoint =
      BarValue(&bar->object(), "Total", 60, sprites::kIconScore, {72, 72}, "0", look::kGold);
  dialog->bulletLimitText =
      BarValue(&bar->object(), "Shots", 330, sprites::kIconBullet, {36, 72}, "10", Color::white());

  // The same reckoning as for the corner buttons, with half of 280: the centre lies 140 beyond the
  // margin on both axes, counted from the bottom left corner.
  const Vec2 shootCentre{look::kMargin + kShootSize.x / 2, look::kMargin + kShootSize.y / 2};
  dialog->_btnShoot =
      fps_target_ui::IconButton(hud, "BtnShoot", {0, 0}, shootCentre, kShootSize, sprites::kShootButton);
  return root;
}

}  // namespace gunsim
