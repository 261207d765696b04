// The pacing triggers' object.
#include "content/scenes/pacing_triggers.h"

#include "ads/pacing/show_ads_banner.h"
#include "ads/pacing/show_ads_in_game_play.h"
#include "ads/pacing/show_ads_when_click_button.h"
#include "engine/core/engine.h"

namespace gunsim {

void PlacePacingTriggers() {
  // Each on a root of its own: a trigger keeps its root, and a copy destroys its root.
  engine::createObject("ShowAdsWhenClickButton")->addComponent<ShowAdsWhenClickButton>();
  engine::createObject("ShowAdsInGamePlay")->addComponent<ShowAdsInGamePlay>();
  engine::createObject("ShowAdsBanner")->addComponent<ShowAdsBanner>();
}

}  // namespace gunsim
