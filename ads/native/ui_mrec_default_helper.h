// UIMrecDefaultHelper: on a screen, shows the default MREC at the settings' place while the screen is
// enabled and hides it when the screen goes.
#pragma once

#include "engine/core/engine.h"

namespace gunsim {

class UIMrecDefaultHelper : public engine::Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace gunsim
