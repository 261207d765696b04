// The click counter.
#include "ads/pacing/show_ads_when_click_button.h"

#include <string>

#include "shell/constants/sc_static.h"

namespace gunsim {

void ShowAdsWhenClickButton::UpdateNumClick() {
  ++NumClick;
  engine::logInfo(std::to_string(NumClick));
  if (NumClick >= ScStatic::NumClickButtonShowAdsInter) ShowAdsInter();
}

void ShowAdsWhenClickButton::ShowAdsInter() {
  AdsManager* ads = Ads("ShowAdsWhenClickButton");
  if (!ads) return;
  const engine::Ref<ShowAdsWhenClickButton> self = this;
  // A refusal keeps the count, so every further counted click asks again.
  ads->ShowInterstitial([self](bool shown) {
    if (ShowAdsWhenClickButton* counter = self.get(); counter && shown) counter->NumClick = 0;
  });
}

}  // namespace gunsim
