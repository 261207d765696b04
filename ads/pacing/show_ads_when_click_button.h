// ShowAdsWhenClickButton: counts the clicks of the buttons marked with ButtonShowAdsClick and asks for
// an interstitial from the fifth counted click on, at every counted click until one is shown; the ads
// manager's own pacing decides whether it shows.
#pragma once

#include "ads/pacing/kept_trigger.h"

namespace gunsim {

class ShowAdsWhenClickButton : public KeptTrigger<ShowAdsWhenClickButton> {
 public:
  // Counts one click, and asks once the count has reached ScStatic::NumClickButtonShowAdsInter.
  void UpdateNumClick();
  // Asks the ads manager for an interstitial; a shown one starts the count again.
  void ShowAdsInter();

  // Counted clicks since the last shown interstitial.
  int NumClickCount() const { return NumClick; }

 private:
  int NumClick = 0;
};

}  // namespace gunsim
