// The native banner's place on the screens that have room for it.
#include "content/templates/native_banner_place.h"

#include <algorithm>

#include "ads/native/admob_native_panel.h"
#include "ads/native/game_native_handle.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "shell/menu/menu_manager.h"

namespace gunsim {

// Keeps the native banner visible only while its screen is enabled and no dialog is open, by
// changing the holder's CanvasGroup and the panel's inSight flag, not by deactivating objects.
// onEnable applies the state, onUpdate repeats it on a change, and onDisable hides the banner.
// Without slots or a holder group the visibility call leaves the holder as it is.
void NativeBannerPlace::SetNativeBannerSeen(bool seen) {
  GameNativeHandle* slots = GameNativeHandle::instance.get();
  const size_t banner = size_t(NativePriority::Banner);
  if (!slots || slots->nativeParent.size() <= banner) return;
  if (AdmobNativePanel* panel = slots->nativeDefault.get()) panel->inSight = seen;
  engine::SceneObject* holder = slots->nativeParent[banner].get();
  auto* group = holder ? holder->getComponent<engine::CanvasGroup>() : nullptr;
  if (!group) return;
  group->setAlpha(seen ? 1.f : 0.f);
  group->setBlocksRaycasts(seen);
  group->setInteractable(seen);
}

bool NativeBannerPlace::ADialogIsOpen() {
  const MenuManager* menus = MenuManager::Instance();
  return menus && std::any_of(menus->dialogs.begin(), menus->dialogs.end(), [](const auto& dialog) {
           return dialog && dialog->object().activeInHierarchy();
         });
}

void NativeBannerPlace::onEnable() {
  // Applied without a comparison, since another screen's onDisable may have hidden the shared
  // banner while seen_ here still says true.
  seen_ = !ADialogIsOpen();
  SetNativeBannerSeen(seen_);
}

void NativeBannerPlace::onUpdate() {
  const bool seen = !ADialogIsOpen();
  if (seen == seen_) return;
  seen_ = seen;
  SetNativeBannerSeen(seen_);
}

void NativeBannerPlace::onDisable() { SetNativeBannerSeen(false); }

}  // namespace gunsim
