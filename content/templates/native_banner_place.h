// Where the native banner may be seen: the screens that leave room for it above the small banner carry
// this component. Elsewhere the banner's slot still loads and takes its turn, but it stays out of
// sight and lets taps through, so it never covers a mode's controls. It also steps aside while a
// dialog stands over its screen, as the small banner does: the native slots draw above the dialogs.
#pragma once

#include "engine/core/component.h"

namespace gunsim {

// The native banner strip's height, and the gap it keeps to the small banner's place below it.
inline constexpr float kNativeBannerHeight = 300;
inline constexpr float kNativeBannerGap = 10;
// The room a screen that carries NativeBannerPlace leaves free above the small banner's place: the
// strip and a gap below and above it.
inline constexpr float kNativeBannerRoom = kNativeBannerGap + kNativeBannerHeight + kNativeBannerGap;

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
