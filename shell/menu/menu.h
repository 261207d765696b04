// Menu<T>: a full-screen menu class with one instance in the scene, opened and closed class-wide
// through the scene's MenuManager, without animation. A concrete menu derives from Menu<itself>.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "framework/singleton/class_instance.h"
#include "shell/menu/menu_base.h"
#include "shell/menu/menu_manager.h"

namespace gunsim {

template <class T>
class Menu : public Menu<void> {
 public:
  // The menu of this class in the scene, or null.
  static T* Instance() { return ClassInstance<T>::Get(); }

  // Makes the menu (first time) or reactivates it, then hands it to the manager's OpenMenu. Raises
  // MissingReferenceException without a manager or without a template of exactly T.
  static void Open() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) throw MissingReferenceException(MenuManager::kManagerMissing);
    T* menu = LiveInstance();
    if (!menu) {
      manager->template CreateInstance<T>();
      menu = LiveInstance();
      if (!menu) {
        engine::logError("Menu " + ClassNameOf<T>() + " was made inactive and cannot be opened");
        return;
      }
    } else {
      menu->object().setActive(true);
    }
    manager->OpenMenu(menu);
  }

  // Hands the menu to the manager's CloseMenu; nothing when there is none.
  static void Close() {
    T* menu = Instance();
    if (!menu) return;
    if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(menu);
  }

  void OnMenuBecameVisible() override {}
  void OnMenuBecameInvisible() override {}
  void OnBackPressed() override {
    if (Cancelable) Close();
  }

  void onCreate() override { ClassInstance<T>::Set(static_cast<T*>(this)); }
  void onDestroy() override { ClassInstance<T>::ClearIf(static_cast<T*>(this)); }

 private:
  static T* LiveInstance() {
    T* menu = ClassInstance<T>::Get();
    return menu && menu->IsLive() ? menu : nullptr;
  }
};

}  // namespace gunsim
