// The idle timer.
#include "ads/pacing/show_ads_in_game_play.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "shell/constants/sc_static.h"

namespace gunsim {

void ShowAdsInGamePlay::onUpdate() {
  if (engine::Input::current().pointerUp()) TimeCheck = 0;
  TimeCheck += float(engine::Time::deltaTime());
  if (TimeCheck >= ScStatic::TimeShowAdsWhenUserNotClickScreen) {
    // Zeroed before asking, so the next update does not ask again while the answer is outstanding.
    TimeCheck = 0;
    ShowAdsInter();
  }
}

void ShowAdsInGamePlay::ShowAdsInter() {
  AdsManager* ads = Ads("ShowAdsInGamePlay");
  if (!ads) return;
  const engine::Ref<ShowAdsInGamePlay> self = this;
  ads->ShowInterstitial([self](bool shown) {
    ShowAdsInGamePlay* timer = self.get();
    if (!timer) return;
    // A direct call refused at 20 seconds leaves 10. After the timer's own request, halving
    // touches only time added since the zero in onUpdate.
    timer->TimeCheck = shown ? 0 : timer->TimeCheck * 0.5f;
  });
}

}  // namespace gunsim
