// MenuManager: the scene's list of open dialogs and stack of full-screen menus. It makes dialogs and
// menus from their templates, gives each newly opened one a canvas sorting order above the others,
// decides which one comes to the front again when another closes, and routes the back key (Escape
// released) to at most one receiver each frame. One per scene; not kept across scene loads.
//
// Entries whose dialog or menu has been destroyed (or is waiting to be) without being closed are
// dropped before every lookup, so a dialog destroyed by other code never breaks the next open, close
// or back key.
#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "shell/menu/class_name.h"
#include "shell/menu/dialog_base.h"
#include "shell/menu/menu_base.h"
#include "shell/menu/missing_reference_exception.h"
#include "shell/menu/prefab_ref.h"

namespace gunsim {

class MenuManager : public engine::Component {
 public:
  static constexpr const char* kPrefabNotFound = "Prefab not found for type ";
  static constexpr const char* kManagerMissing =
      "MenuManager could not find the MenuManager object. Please ensure you have added a MenuManager to "
      "your scene.";

  // The manager of the current scene, or null.
  static MenuManager* Instance() { return instance_.get(); }

  // Template of the menu opened when the manager is created; empty for none.
  PrefabRef mainMenu;
  // Templates looked up by the exact class of their root's menu or dialog.
  std::vector<PrefabRef> menuPrefabs;
  std::vector<PrefabRef> dialogPrefabs;
  // Open menus; the top of the stack is the last element.
  std::vector<engine::Ref<MenuBase>> menuStack;
  // Open dialogs in the order they were opened.
  std::vector<engine::Ref<DialogBase>> dialogs;

  // Makes a copy of T's dialog template under the manager; the copy's creation step sets
  // Dialog<T>::Instance. Raises MissingReferenceException("Prefab not found for type T") when there is
  // no template of exactly T, or when it makes nothing that is a T.
  template <class T>
  void CreateDialog() {
    PrefabRef prefab = GetDialogPrefab<T>();
    MakeCopy<T>(prefab);
  }
  // The same for menus.
  template <class T>
  void CreateInstance() {
    PrefabRef prefab = GetPrefab<T>();
    MakeCopy<T>(prefab);
  }
  // The first dialog template whose class is exactly T; raises MissingReferenceException otherwise.
  template <class T>
  const PrefabRef& GetDialogPrefab() const {
    return FindPrefab(dialogPrefabs, std::type_index(typeid(T)), ClassNameOf<T>());
  }
  template <class T>
  const PrefabRef& GetPrefab() const {
    return FindPrefab(menuPrefabs, std::type_index(typeid(T)), ClassNameOf<T>());
  }

  // Gives the dialog's canvas the order above every open dialog and the top menu, lists it once, and
  // tells it (and the top menu) that it is now in front.
  void OpenDialog(DialogBase* instance);
  // Unlists the dialog, destroys or deactivates it, and brings the next one (or the menus) to the front.
  // Does nothing for a dialog that is not open.
  void CloseDialog(DialogBase* instance);
  void OpenMenu(MenuBase* instance);
  // Closes the menu if it is on top of the stack; logs an error otherwise.
  void CloseMenu(MenuBase* menu);
  void CloseTopMenu();

  // The last opened dialog whose canvas order is above the reference order (the top menu's, or the
  // first open dialog's with no menu open); null when none is.
  DialogBase* FrontDialog();
  MenuBase* TopMenu();

  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  static const PrefabRef& FindPrefab(const std::vector<PrefabRef>& prefabs, std::type_index type,
                                     const std::string& className);
  // Instantiates the template under the manager; raises the missing-template error when the copy
  // cannot be made or holds no T.
  template <class T>
  void MakeCopy(const PrefabRef& prefab) {
    engine::SceneObject* copy = Instantiate(prefab);
    if (!copy || !copy->getComponent<T>()) {
      if (copy) engine::destroy(copy);
      throw MissingReferenceException(kPrefabNotFound + ClassNameOf<T>());
    }
  }
  engine::SceneObject* Instantiate(const PrefabRef& prefab);
  // Drops dialogs and menus that are gone or being destroyed.
  void Prune();
  DialogBase* FrontDialog(int referenceOrder, bool hasReference);
  bool ReferenceOrder(int& order);
  // Activates menus from the top of the stack downwards, stopping after the first that hides those
  // under it.
  void ActivateMenusFromTop();
  int HighestDialogOrder() const;

  static void RegisterReset();
  static inline engine::Ref<MenuManager> instance_;
};

}  // namespace gunsim
