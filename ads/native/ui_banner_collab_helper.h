// UIBannerCollabHelper: on a screen, hides the collab frame each time the screen is enabled.
#pragma once

#include "engine/core/engine.h"

namespace gunsim {

class UIBannerCollabHelper : public engine::Component {
 public:
  void onEnable() override;
};

}  // namespace gunsim
