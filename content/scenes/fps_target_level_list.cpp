// The level list canvas and its tile.
#include "content/scenes/fps_target_level_list.h"

#include "content/look.h"
#include "content/templates/fps_target_sprites.h"
#include "content/templates/fps_target_ui.h"
#include "content/templates/template_ui.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_data_mode3.h"
#include "game/mode3/information_level_mode3.h"
#include "game/mode3/ui_home_fps_target.h"

namespace gunsim {
namespace {

using engine::Color;
using engine::Vec2;
using namespace template_ui;
namespace sprites = fps_target_sprites;

// Builds the level list's canvas and, separately, the tile that fills it. BuildFpsTargetLevelList
// makes the canvas, reads the level table and hands the UIHomeFpsTarget component its table,
// buttons and the empty grid object. BuildLevelTile makes one tile and is registered as a
// template; the list knows it only by the name stored in _iconLevel. The two share kTileSize,
// which sets both the tile's own size and the grid's cells, so they change together.
constexpr float kHeaderHeight = 170;
constexpr Vec2 kTileSize{300, 300};
constexpr int kTileColumns = 5;  // ten levels in two rows of a landscape screen

}  // namespace

UIHomeFpsTarget* BuildFpsTargetLevelList(engine::Application& app) {
  engine::SceneObject* root = engine::createObject(kLevelListName);
  engine::Canvas* canvas = fps_target_ui::LandscapeCanvas(root);
  // Drawn through the camera, so the settings dialog (a camera canvas too) can come in front of it.
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  // The main camera has to exist by now, which is why the scene builds its world before this list.
  canvas->setWorldCamera(engine::Camera::main());
  auto* list = root->addComponent<UIHomeFpsTarget>();
  auto* table = root->addComponent<GameDataMode3>();
  // A failed read is only logged: the component is still handed to the list and the scene goes on
  // building, so a user of dataMode3 can meet a table that did not load.
  if (!table->LoadLevels()) engine::logError("[FpsTarget] the level table could not be read");
  list->dataMode3 = table;
  list->_iconLevel = kLevelTileTemplate;

  // The dimmed range behind takes every tap, so the hand stays still while a level is chosen.
  Picture(Stretch(root, "Dim"), look::kDim);

  // The anchors span the whole top edge, so the 0 in the size adds nothing to the canvas's width,
  // and the top pivot lets the 170 hang downwards.
  engine::RectTransform* header =
      Element(root, "Header", {0, 1}, {1, 1}, {0, 0}, {0, kHeaderHeight}, {0.5f, 1});
  Picture(header, look::kNavy);
  list->btnBack = fps_target_ui::IconButton(&header->object(), "BtnBack", {0, 0.5f}, {look::kMargin + 60, 0},
                                            fps_target_ui::kIconButtonSize, sprites::kIconBack);
  list->btnSetting =
      fps_target_ui::IconButton(&header->object(), "BtnSetting", {1, 0.5f}, {-look::kMargin - 60, 0},
                                fps_target_ui::kIconButtonSize, sprites::kIconSettings);
  Label(Element(&header->object(), "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 120}),
        "<b>Target range</b>", look::kTextTitle, Color::white());

  // Five tiles in a row have four gaps between them: with a gap of 20, for example, the width is 5
  // * 300 + 4 * 20 = 1580. The height is fixed at two rows, so an eleventh level would start a row
  // below this rectangle.
  const float gridWidth = kTileColumns * kTileSize.x + (kTileColumns - 1) * look::kTileGap;
  const float gridHeight = 2 * kTileSize.y + look::kTileGap;
  const float freeHeight = fps_target_ui::kLandscapeReference.y - kHeaderHeight;
  // Measured down from the top edge: past the header, then half of what is left, to the middle of
  // the free area. A canvas 1080 high would leave 910, giving -170 - 455 = -625.
  engine::RectTransform* levels = Element(root, "Levels", {0.5f, 1}, {0.5f, 1},
                                          {0, -kHeaderHeight - freeHeight / 2}, {gridWidth, gridHeight});
  auto* grid = levels->object().addComponent<engine::GridLayoutGroup>();
  grid->setCellSize(kTileSize);
  grid->setSpacing({look::kTileGap, look::kTileGap});
  grid->setConstraint(engine::GridConstraint::FixedColumnCount);
  grid->setConstraintCount(kTileColumns);
  grid->setChildAlignment(engine::TextAnchor::UpperCenter);
  list->_listLevel = &levels->object();
  (void)app;
  return list;
}

engine::SceneObject* BuildLevelTile(engine::Application& app) {
  engine::Assets& assets = app.assets();
  engine::SceneObject* root = engine::createObject(kLevelTileTemplate);
  engine::RectTransform::ensure(*root)->setSizeDelta(kTileSize);
  auto* tile = root->addComponent<InformationLevelMode3>();
  tile->_bgLock = assets.findSprite(sprites::kTileLock);
  tile->_bgComplete = assets.findSprite(sprites::kTileComplete);

  engine::RectTransform* background = Stretch(root, "Background");
  engine::Image* picture = Picture(background, Color::white(), sprites::kTileLock, engine::ImageType::Sliced);
  // The tile and its button share one Image, so a sprite set through bgImage changes the face that
  // is tapped.
  tile->bgImage = picture;
  tile->btnSelect = PictureButton(background, picture);
  engine::SceneObject* face = &background->object();

  tile->_levelTxt = Label(Element(face, "Level", {0.5f, 1}, {0.5f, 1}, {0, -40}, {260, 110}, {0.5f, 1}), "1",
                          look::kTextTitle + 24, Color::white());
  // The number ends 4 left of the middle and the unit starts 8 right of it, so the gap stays 12
  // however many digits the distance has.
  tile->_disTxt =
      Label(Element(face, "Distance", {0.5f, 0.5f}, {0.5f, 0.5f}, {-4, -30}, {140, 60}, {1, 0.5f}), "10",
            look::kTextSmall, look::kMist, engine::TextAnchor::MiddleRight);
  Label(Element(face, "Unit", {0.5f, 0.5f}, {0.5f, 0.5f}, {8, -30}, {100, 60}, {0, 0.5f}), "m",
        look::kTextSmall, look::kMist, engine::TextAnchor::MiddleLeft);
  tile->_pointTxt = Label(Element(face, "Points", {0.5f, 0}, {0.5f, 0}, {0, 36}, {260, 64}, {0.5f, 0}),
                          "40PTS", look::kTextSmall + 4, look::kGold);

  // Both icons get the same corner, so at most one should be active at a time. They ignore
  // raycasts, or a tap on the corner would miss the button beneath.
  auto cornerIcon = [face](const char* name, const char* sprite) {
    engine::RectTransform* icon = Element(face, name, {1, 1}, {1, 1}, {-18, -18}, {72, 72}, {1, 1});
    Picture(icon, Color::white(), sprite)->setRaycastTarget(false);
    icon->object().setActive(false);
    return &icon->object();
  };
  tile->_iconLock = cornerIcon("IconLock", sprites::kIconLock);
  tile->_iconPass = cornerIcon("IconPass", sprites::kIconPass);
  return root;
}

}  // namespace gunsim
