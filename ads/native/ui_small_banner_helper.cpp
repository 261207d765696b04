// The small banner's screen helper.
#include "ads/native/ui_small_banner_helper.h"

#include "ads/native/game_native_handle.h"

namespace gunsim {

void UISmallBannerHelper::onEnable() {
  if (GameNativeHandle* natives = GameNativeHandle::instance.get()) natives->HideSmallBanner();
}

void UISmallBannerHelper::onDisable() {
  if (GameNativeHandle* natives = GameNativeHandle::instance.get()) natives->ShowSmallBanner();
}

}  // namespace gunsim
