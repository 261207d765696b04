// Counted buttons.
#include "ads/pacing/button_show_ads_click.h"

#include "ads/pacing/show_ads_when_click_button.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "game/data/type_unlock.h"
#include "shell/home/ui_select_gun.h"

namespace gunsim {
namespace {

void CountClick() {
  // The counter is looked up at each click, not when the handler is bound, so the order in which
  // the two objects start does not matter; with no counter alive the click is dropped.
  if (ShowAdsWhenClickButton* counter = ShowAdsWhenClickButton::instance.get()) counter->UpdateNumClick();
}

}  // namespace

void ButtonShowAdsClick::onStart() {
  auto* button = object().getComponent<engine::Button>();
  const auto* tile = object().getComponent<UISelectGun>();
  // An object without a UISelectGun passes this test, so plain buttons are counted.
  if (tile && tile->typeUnlock == TypeUnlock::Ads) return;
  if (button) button->onClick().addPersistentListener(this, CountClick);
}

}  // namespace gunsim
