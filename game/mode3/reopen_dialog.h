// OpenFresh<T>(): opens dialog T as a new copy. The target range's dialogs are set up at their first
// frame, so one reopened while its close animation still plays would keep the last level's state (no
// shots left, old rows); it is taken off the manager's list at once instead (destroyed at the end of
// the frame) and a fresh copy is made.
#pragma once

#include "shell/menu/dialog.h"
#include "shell/menu/menu_manager.h"

namespace gunsim {

template <class T>
void OpenFresh() {
  if (T* old = T::Instance(); old && old->IsLive())
    if (MenuManager* manager = MenuManager::Instance()) {
      manager->CloseDialog(old);
      if (old->IsLive()) engine::destroy(&old->object());
    }
  T::Open();
}

}  // namespace gunsim
