// Where the native banner may be seen: the screens that leave room for it above the small banner carry
// this component. Elsewhere the banner's slot still loads and takes its turn, but it stays out of
// sight and lets taps through, so it never covers a mode's controls.
#pragma once

#include "engine/core/component.h"

namespace gunsim {

class NativeBannerPlace : public engine::Component {
 public:
  void onEnable() override;
  void onDisable() override;

  // Hides the native banner's holder (made so, and left so by a screen without room for it).
  static void SetNativeBannerSeen(bool seen);
};

}  // namespace gunsim
