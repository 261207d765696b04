// UISmallBannerHelper: on a screen, hides the small banner while the screen is enabled and lets it
// show again (as far as the native slots allow) when the screen goes.
#pragma once

#include "engine/core/engine.h"

namespace gunsim {

class UISmallBannerHelper : public engine::Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace gunsim
