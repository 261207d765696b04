// Where the native banner may be seen: the screens that leave room for it above the small banner carry
// this component. Elsewhere the banner's slot still loads and takes its turn, but it stays out of
// sight and lets taps through, so it never covers a mode's controls. It also steps aside while a
// dialog stands over its screen, as the small banner does: the native slots draw above the dialogs.
#pragma once

#include "engine/core/component.h"

namespace gunsim {

// The room a screen that carries NativeBannerPlace leaves free above the small banner's place: the
// native banner strip is 300 px tall and stands 10 px above that place, with as much free above it.
inline constexpr float kNativeBannerRoom = 10 + 300 + 10;

class NativeBannerPlace : public engine::Component {
 public:
  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

  // Hides the native banner's holder (made so, and left so by a screen without room for it).
  static void SetNativeBannerSeen(bool seen);

 private:
  static bool ADialogIsOpen();
  bool seen_ = false;
};

}  // namespace gunsim
