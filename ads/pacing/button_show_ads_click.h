// ButtonShowAdsClick: marks a button whose clicks ShowAdsWhenClickButton counts. A gun tile unlocked
// by watching rewarded ads is not counted: its click asks for a rewarded video of its own.
#pragma once

#include "engine/core/component.h"

namespace gunsim {

class ButtonShowAdsClick : public engine::Component {
 public:
  // First frame: adds the counter to the button on the same object, unless that object is a gun tile
  // unlocked by ads. The counter is bound like the scene's own handlers, so a screen that clears its
  // buttons' handlers at its first frame keeps it, whichever first frame runs first.
  void onStart() override;
};

}  // namespace gunsim
