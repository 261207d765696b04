// The gun tile's hierarchy and its editor-set fields.
#include "content/templates/gun_tile_template.h"

#include "ads/pacing/button_show_ads_click.h"
#include "content/look.h"
#include "content/templates/game_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shell/home/ui_select_gun.h"

namespace gunsim {

using engine::Color;
using namespace template_ui;

engine::SceneObject* BuildGunTile(engine::Application&) {
  engine::SceneObject* root = engine::createObject("GunTile");
  engine::RectTransform* rect = engine::RectTransform::ensure(*root);
  rect->setSizeDelta(kGunTileSize);
  auto* tile = root->addComponent<UISelectGun>();
  tile->bgImage = Picture(rect, Color::white(), game_sprites::kTile, engine::ImageType::Sliced);
  engine::Button* button = PictureButton(rect, tile->bgImage.get());
  tile->btnSelect = button;
  // The template's own binding: a copy's button calls that copy's tile.
  button->onClick().addPersistentListener(tile, [tile] { tile->OnSelect(); });
  root->addComponent<ButtonShowAdsClick>();  // the click counter skips a tile unlocked by ads
  // A locked gun's tile is dimmed towards the navy of the card.
  tile->unlockColor = Color::rgba8(120, 132, 160);

  tile->_nameTxt = Label(Element(root, "Name", {0, 1}, {1, 1}, {0, -30}, {-40, 70}, {0.5f, 1}), "",
                         look::kTextButton, Color::white());
  tile->_nameTxt->setHorizontalOverflow(engine::HorizontalWrap::Overflow);

  engine::RectTransform* holder = Element(root, "IconHolder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {0, 0});
  tile->_posIcon = &holder->object();
  tile->icon = Picture(Element(&holder->object(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               {float(game_sprites::kIconWidth), float(game_sprites::kIconHeight)}),
                       Color::white());
  tile->icon->setRaycastTarget(false);

  // The magazine block: its first child is the round, the magazine text sits one level further down.
  engine::RectTransform* block = Element(root, "Magazine", {0, 0}, {0, 0}, {36, 30}, {220, 70}, {0, 0});
  Picture(Element(&block->object(), "Round", {0, 0.5f}, {0, 0.5f}, {18, 0}, {34, 68}), Color::white(),
          game_sprites::kBulletGlyph)
      ->setRaycastTarget(false);
  engine::RectTransform* count = Element(&block->object(), "Count", {0, 0}, {1, 1}, {30, 0}, {-60, 0});
  tile->limitBulet = Label(Element(&count->object(), "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "",
                           look::kTextButton, Color::white(), engine::TextAnchor::MiddleLeft);

  engine::RectTransform* ads = Stretch(root, "Ads");
  tile->iconAds = &ads->object();
  Picture(Element(&ads->object(), "Badge", {1, 0}, {1, 0}, {-70, 65}, {96, 96}), Color::white(),
          game_sprites::kAdBadge)
      ->setRaycastTarget(false);
  engine::RectTransform* band =
      Element(&ads->object(), "Band", {0, 0}, {1, 0}, {0, 120}, {-24, 104}, {0.5f, 0});
  Picture(band, {look::kNight.r, look::kNight.g, look::kNight.b, 0.82f})->setRaycastTarget(false);
  tile->textUnlock = Label(Stretch(&band->object(), "Counter"), "", look::kTextMin, look::kGold);
  ads->object().setActive(false);
  return root;
}

}  // namespace gunsim
