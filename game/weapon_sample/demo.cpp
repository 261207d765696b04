// The sample's immediate-mode controls.
#include "game/weapon_sample/demo.h"

#include <string>

#include "engine/ui/immediate_gui.h"
#include "game/weapon_sample/weapon_ctrl.h"

namespace gunsim {

void demo::onGui(engine::ImmediateGui& gui) {
  WeaponCtrl* weapon = Reaper.get();
  if (!weapon) return;
  // Each test reads the weapon again, so a click that changes it can show both buttons in one pass.
  if (!weapon->IsFocusEnabled() && gui.button(kFocusButton, EnableFocusImg)) weapon->EnableFocus();
  if (weapon->IsFocusEnabled() && gui.button(kFocusButton, DisableFocusImg)) weapon->DisableFocus();
  if (weapon->CurrentAmunition() > 0 && gui.button(kShootButton, ShootImg)) weapon->DoShoot();
  if (weapon->CurrentAmunition() <= 0 && gui.button(kShootButton, ReloadImg)) weapon->Reload();
  gui.label(kAmmunitionLabel, "Current Amunition " + std::to_string(weapon->CurrentAmunition()) + "/" +
                                  std::to_string(weapon->ReloadAmount));
}

}  // namespace gunsim
