// The home canvas's hierarchy and its editor-set fields.
#include "content/scenes/home_canvas_builder.h"
#include "ads/pacing/button_show_ads_click.h"

#include <string>

#include "content/look.h"
#include "content/templates/game_sprites.h"
#include "content/templates/gun_tile_template.h"
#include "content/templates/native_banner_place.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "shell/home/ui_home_canvas.h"

namespace gunsim {
namespace {

using engine::Color;
using namespace template_ui;

constexpr float kHeaderHeight = 200;
constexpr float kTabsHeight = 150;
const Color kTabColour = Color::rgba8(0x24, 0x34, 0x5A);
const Color kTabLit = Color::rgba8(0x33, 0x4B, 0x7E);

engine::Button* Tab(engine::SceneObject* tabs, int slot, const char* caption, bool selected) {
  engine::RectTransform* rect = Element(tabs, std::string("Tab") + std::to_string(slot + 1), {slot / 3.f, 0},
                                        {(slot + 1) / 3.f, 1}, {0, 0}, {0, 0});
  engine::Image* background = Picture(rect, kTabColour);
  // The first child is the selected mark.
  engine::RectTransform* mark = Stretch(&rect->object(), "Selected");
  Picture(mark, kTabLit)->setRaycastTarget(false);
  Picture(Element(&mark->object(), "Bar", {0, 0}, {1, 0}, {0, 6}, {0, 12}), look::kAccent)
      ->setRaycastTarget(false);
  mark->object().setActive(selected);
  Label(Stretch(&rect->object(), "Label"), caption, look::kTextButton, Color::white());
  rect->object().addComponent<ButtonShowAdsClick>();
  return PictureButton(rect, background);
}

// One tab page: a vertical scroll view whose content grid holds the tiles.
engine::SceneObject* Page(engine::SceneObject* area, const char* name,
                          engine::Ref<engine::SceneObject>& list) {
  engine::RectTransform* page = Stretch(area, name);
  Picture(page, Color::clear());  // takes the drags that start between tiles
  engine::RectTransform* viewport = Stretch(&page->object(), "Viewport");
  engine::RectTransform* content =
      Element(&viewport->object(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  auto* grid = content->object().addComponent<engine::GridLayoutGroup>();
  grid->setCellSize(kGunTileSize);
  grid->setSpacing({look::kTileGap, look::kTileGap});
  grid->setPadding({look::kMargin, look::kMargin, 30, 40});
  grid->setConstraint(engine::GridConstraint::FixedColumnCount);
  grid->setConstraintCount(2);
  content->object().addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::FitMode::PreferredSize);
  auto* scroll = page->object().addComponent<engine::ScrollRect>();
  scroll->setViewport(viewport);
  scroll->setContent(content);
  scroll->setHorizontal(false);
  list = &content->object();
  return &page->object();
}

// A marker at the middle of a bar's edge, with the canvas's anchors once it is moved under the canvas.
engine::RectTransform* Marker(engine::SceneObject* bar, const char* name, float y) {
  return Element(bar, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {10, 10});
}

}  // namespace

engine::SceneObject* BuildHomeCanvas() {
  engine::SceneObject* root = engine::createObject(kHomeCanvasName);
  engine::RectTransform::ensure(*root);
  auto* canvas = root->addComponent<engine::Canvas>();
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(engine::Camera::main());
  root->addComponent<engine::CanvasScaler>();
  // The home screen leaves room for the native banner strip, so the strip is seen while it is up.
  root->addComponent<NativeBannerPlace>();
  auto* home = root->addComponent<UIHomeCanvas>();
  home->_uiSelectPrefab = kGunTileTemplate;

  // The camera clears the screen to the night colour behind the canvas.

  engine::RectTransform* header =
      Element(root, "Header", {0, 1}, {1, 1}, {0, 0}, {0, kHeaderHeight}, {0.5f, 1});
  Picture(header, look::kNavy);
  Picture(Element(&header->object(), "Logo", {0, 0.5f}, {0, 0.5f}, {look::kMargin + 55, 0}, {110, 110}),
          Color::white(), game_sprites::kCrosshair)
      ->setRaycastTarget(false);
  Label(Element(&header->object(), "Title", {0, 0}, {1, 1}, {look::kMargin + 140, 0},
                {-2 * look::kMargin - 420, 0}, {0, 0.5f}),
        "<b>GUN SIMULATOR</b>", look::kTextTitle, Color::white(), engine::TextAnchor::MiddleLeft)
      ->setHorizontalOverflow(engine::HorizontalWrap::Overflow);
  engine::RectTransform* settings =
      Element(&header->object(), "BtnSetting", {1, 0.5f}, {1, 0.5f}, {-look::kMargin - 65, 0}, {130, 130});
  engine::Image* settingsCard = Picture(settings, kTabLit, shell_sprites::kButton, engine::ImageType::Sliced);
  Picture(Element(&settings->object(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {76, 76}), Color::white(),
          game_sprites::kGear)
      ->setRaycastTarget(false);
  home->_btnSetting = PictureButton(settings, settingsCard);

  engine::RectTransform* tabs =
      Element(root, "Tabs", {0, 1}, {1, 1}, {0, -kHeaderHeight}, {0, kTabsHeight}, {0.5f, 1});
  home->_btnShooting = Tab(&tabs->object(), 0, "Shooting", true);
  home->_btnFps = Tab(&tabs->object(), 1, "3D Gun", false);
  home->_btnFpsTarget = Tab(&tabs->object(), 2, "Target", false);
  home->p1 = Marker(&tabs->object(), "ListTop", -kTabsHeight / 2);

  engine::RectTransform* area =
      Element(root, "ListArea", {0, 1}, {1, 1}, {0, -kHeaderHeight - kTabsHeight},
              {0, 1920 - kHeaderHeight - kTabsHeight - look::kBannerPlace - kNativeBannerRoom}, {0.5f, 1});
  home->rectView = area;
  home->_listGunModes = {Page(&area->object(), "PageShooting", home->_listGunMode_1),
                         Page(&area->object(), "PageFps", home->_listGunMode_2),
                         Page(&area->object(), "PageTarget", home->_listGunMode_3)};

  // Kept free for the small banner, which the ads draw over the screen's bottom edge, and above it for
  // the native banner strip; the list ends above the strip's room.
  Element(root, "BannerSpace", {0, 0}, {1, 0}, {0, 0}, {0, look::kBannerPlace}, {0.5f, 0});
  engine::RectTransform* nativeSpace = Element(root, "NativeBannerSpace", {0, 0}, {1, 0},
                                               {0, look::kBannerPlace}, {0, kNativeBannerRoom}, {0.5f, 0});
  home->p2 = Marker(&nativeSpace->object(), "ListBottom", kNativeBannerRoom / 2);
  return root;
}

}  // namespace gunsim
