// The result dialog's hierarchy and its editor-set fields, and the row template.
#include "content/templates/result_fps_target_template.h"

#include "content/look.h"
#include "content/templates/fps_target_sprites.h"
#include "content/templates/fps_target_ui.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/mode3/infor_stat_point.h"
#include "game/mode3/ui_result.h"

namespace gunsim {
namespace {

using engine::Color;
using engine::Vec2;
using namespace template_ui;
namespace sprites = fps_target_sprites;

// Builds the target range's result dialog and the card that shows one hit, and fills the fields
// their components work with. The dialog is stacked from the back forward: the dim layer, the
// paper panel, then the title, figures, grid and buttons on the panel. The grid is left empty, and
// the dialog receives it together with the name of the card template. Sizes here are canvas units
// inside the 1440 x 960 panel, and kRowSize serves both the grid's cells and the card, so the two
// stay equal.
constexpr Vec2 kPanelSize{1440, 960};
constexpr Vec2 kTitleSize{760, 180};
constexpr Vec2 kRowSize{240, 120};
constexpr int kRowColumns = 5;  // ten shots in two rows
constexpr float kRowGap = 24;

// A caption over a value, one of the two figures under the title.
engine::Text* Figure(engine::SceneObject* panel, const char* name, float x, const char* caption, int size) {
  // Blocks 560 wide centred at -300 and 300 span -580 to -20 and 20 to 580, leaving 40 between
  // them. They run from 230 to 430 below the panel's top, after the title's end at 210 and before
  // the grid at 460.
  engine::RectTransform* block = Element(panel, name, {0.5f, 1}, {0.5f, 1}, {x, -230}, {560, 200}, {0.5f, 1});
  Label(Element(&block->object(), "Caption", {0, 1}, {1, 1}, {0, 0}, {0, 56}, {0.5f, 1}), caption,
        look::kTextSmall, look::kInk);
  // Stretched over the block but 56 shorter and moved down by 28, so it fills the lower 144 of the
  // 200 and starts right where the caption ends.
  return Label(Element(&block->object(), "Value", {0, 0}, {1, 1}, {0, -28}, {0, -56}), "0", size, look::kInk);
}

}  // namespace

engine::SceneObject* BuildResultFpsTarget(engine::Application& app) {
  engine::Assets& assets = app.assets();
  engine::SceneObject* root = engine::createObject(kResultFpsTargetTemplate);
  fps_target_ui::LandscapeCanvas(root);
  root->addComponent<engine::CanvasGroup>();
  auto* dialog = root->addComponent<UIResult>();
  dialog->imageComplete = assets.findSprite(sprites::kTitleComplete);
  dialog->imageFail = assets.findSprite(sprites::kTitleFail);
  // A template name, not an object: it must match the name BuildResultRow's template is registered
  // under.
  dialog->statObj = kResultRowTemplate;

  // The dim layer takes every tap that misses the panel, so the range under it stays still.
  Picture(Stretch(root, "Dim"), look::kDim);
  engine::RectTransform* panelRect = Element(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize);
  Picture(panelRect, look::kPaper, shell_sprites::kPanel, engine::ImageType::Sliced);
  engine::SceneObject* panel = &panelRect->object();
  dialog->ObjAnim = panel;

  engine::RectTransform* title =
      Element(panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -30}, kTitleSize, {0.5f, 1});
  // Starts with the pass title; the dialog holds both sprites, so a failed result needs only a
  // sprite change on this picture.
  dialog->titleMission = Picture(title, Color::white(), sprites::kTitleComplete);
  dialog->titleMission->setPreserveAspect(true);
  dialog->titleMission->setRaycastTarget(false);
  // The offset runs to the button's centre, so half its width plus 40 leaves a 40 gap at the
  // panel's right edge. The same value serves the top, which gives an equal gap there as long as
  // the button is square.
  const float corner = 40 + fps_target_ui::kIconButtonSize.x / 2;
  dialog->btnSetting = fps_target_ui::IconButton(panel, "BtnSetting", {1, 1}, {-corner, -corner},
                                                 fps_target_ui::kIconButtonSize, sprites::kIconSettings);

  dialog->yourPoint = Figure(panel, "Score", -300, "Your score", look::kTextTitle + 24);
  dialog->requiedTxt = Figure(panel, "Required", 300, "Required", look::kTextTitle + 24);

  // 5 * 240 + 4 * 24 = 1296, which leaves 72 on each side of the panel. Two lines take 2 * 120 +
  // 24 = 264; an eleventh card would start a third line at 288, below this rectangle.
  const float statsWidth = kRowColumns * kRowSize.x + (kRowColumns - 1) * kRowGap;
  engine::RectTransform* stats = Element(panel, "Stats", {0.5f, 1}, {0.5f, 1}, {0, -460},
                                         {statsWidth, 2 * kRowSize.y + kRowGap}, {0.5f, 1});
  auto* grid = stats->object().addComponent<engine::GridLayoutGroup>();
  grid->setCellSize(kRowSize);
  grid->setSpacing({kRowGap, kRowGap});
  grid->setConstraint(engine::GridConstraint::FixedColumnCount);
  grid->setConstraintCount(kRowColumns);
  grid->setChildAlignment(engine::TextAnchor::UpperCenter);
  dialog->contentStats = &stats->object();

  // Exactly as wide as three standard buttons and the two gaps between them, so a fourth button or
  // a wider one needs more room here.
  engine::RectTransform* buttons =
      Element(panel, "Buttons", {0.5f, 0}, {0.5f, 0}, {0, 60},
              {3 * look::kButtonSize.x + 2 * look::kTileGap, look::kButtonSize.y}, {0.5f, 0});
  auto* row = buttons->object().addComponent<engine::HorizontalLayoutGroup>();
  row->setSpacing(look::kTileGap);
  row->setChildAlignment(engine::TextAnchor::MiddleCenter);
  // With expansion off, spare room is not shared out among the buttons, and they stay together in
  // the middle. The row places them, so the zero positions passed below do not matter.
  row->setChildForceExpandWidth(false);
  row->setChildForceExpandHeight(false);
  engine::SceneObject* line = &buttons->object();
  dialog->btnHome = fps_target_ui::CaptionButton(line, "BtnHome", {0.5f, 0.5f}, {0, 0}, look::kNavy, "Home");
  dialog->btnReplay =
      fps_target_ui::CaptionButton(line, "BtnReplay", {0.5f, 0.5f}, {0, 0}, look::kGold, "Replay");
  // Centred 56 from the button's left edge, the 64 wide icon covers 24 to 88. It lets taps through
  // to Replay.
  Picture(Element(&dialog->btnReplay->object(), "Video", {0, 0.5f}, {0, 0.5f}, {56, 0}, {64, 64}),
          Color::white(), sprites::kIconVideo)
      ->setRaycastTarget(false);
  dialog->btnNext = fps_target_ui::CaptionButton(line, "BtnNext", {0.5f, 0.5f}, {0, 0}, look::kGo, "Next");
  return root;
}

engine::SceneObject* BuildResultRow(engine::Application&) {
  engine::SceneObject* root = engine::createObject(kResultRowTemplate);
  engine::RectTransform* card = engine::RectTransform::ensure(*root);
  // Gives the card its proper size even before a grid lays it out.
  card->setSizeDelta(kRowSize);
  Picture(card, look::kNavy, shell_sprites::kPanel, engine::ImageType::Sliced)->setRaycastTarget(false);
  auto* row = root->addComponent<InforStatPoint>();
  row->sttTxt = Label(Element(root, "Number", {0, 1}, {0, 1}, {18, -10}, {80, 44}, {0, 1}), "1",
                      look::kTextMin, look::kMist, engine::TextAnchor::UpperLeft);
  // 80 high and 12 below the centre, so it runs from 32 under the card's top to 8 above its
  // bottom, leaving the top left corner to the number. The text is a sample value.
  row->_pointHit = Label(Element(root, "Score", {0, 0}, {1, 1}, {0, -12}, {-20, -40}), "10,00",
                         look::kTextBody, Color::white());
  // The three colours are handed over for the row component to use; until then the score is white.
  row->_goodColor = look::kGo;
  row->_normalColor = look::kGold;
  row->_badColor = look::kStop;
  return root;
}

}  // namespace gunsim
