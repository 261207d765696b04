// The menu manager's rules: canvas orders on opening, the front dialog on closing and for the back key,
// and the menu stack.
#include "shell/menu/menu_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace gunsim {

// Dialogs and menus live in two separate lists, and canvas sorting orders are what relate one to
// the other. Opening puts a canvas one above the highest order found; closing and the back key
// compare dialog orders with a reference order to choose between a dialog and the top menu.
// Handles are dereferenced without a check in many places, which relies on Prune having run first.
// Visibility callbacks go to the entry that is covered or uncovered.
void MenuManager::RegisterReset() {
  // The function-local static registers the reset once, however many managers are created.
  static const bool registered = engine::registerStaticReset([] { instance_.reset(); });
  (void)registered;
}

const PrefabRef& MenuManager::FindPrefab(const std::vector<PrefabRef>& prefabs, std::type_index type,
                                         const std::string& className) {
  for (const PrefabRef& prefab : prefabs)
    if (prefab.type == type) return prefab;
  throw MissingReferenceException(kPrefabNotFound + className);
}

engine::SceneObject* MenuManager::Instantiate(const PrefabRef& prefab) {
  return engine::app().assets().instantiate(prefab.templateName, &object());
}

void MenuManager::Prune() {
  std::erase_if(dialogs, [](const engine::Ref<DialogBase>& d) { return !d || !d->IsLive(); });
  std::erase_if(menuStack, [](const engine::Ref<MenuBase>& m) { return !m || !m->IsLive(); });
}

MenuBase* MenuManager::TopMenu() {
  Prune();
  return menuStack.empty() ? nullptr : menuStack.back().get();
}

// Does not prune, hence the null check. Dialogs without a canvas count for nothing: orders 3 and
// -2 give 3, and an empty list gives 0, so the first canvas opened gets 1.
int MenuManager::HighestDialogOrder() const {
  int order = 0;  // negative orders never lower the start value
  for (const auto& dialog : dialogs)
    if (dialog)
      if (engine::Canvas* canvas = dialog->DialogCanvas()) order = std::max(order, canvas->sortingOrder());
  return order;
}

// A top menu without a canvas yields false; the dialogs are consulted only when no menu is open.
// On false, order keeps the caller's value.
bool MenuManager::ReferenceOrder(int& order) {
  engine::Canvas* reference = nullptr;
  if (MenuBase* top = TopMenu())
    reference = top->MenuCanvas();
  else if (!dialogs.empty())
    reference = dialogs.front()->DialogCanvas();
  if (!reference) return false;
  order = reference->sortingOrder();
  return true;
}

DialogBase* MenuManager::FrontDialog(int referenceOrder, bool hasReference) {
  // Without a reference canvas no dialog can be said to be in front of it.
  if (!hasReference) return nullptr;
  // Walks from the newest dialog back. With reference 4 and dialogs opened at 5, 6 and 3, the one
  // at 3 is skipped and the one at 6 is returned.
  for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
    engine::Canvas* canvas = (*it)->DialogCanvas();
    if (canvas && canvas->sortingOrder() > referenceOrder) return it->get();
  }
  return nullptr;
}

DialogBase* MenuManager::FrontDialog() {
  Prune();
  int reference = 0;
  bool hasReference = ReferenceOrder(reference);
  return FrontDialog(reference, hasReference);
}

// If the top menu leaves those beneath visible and the second hides them, both are activated and a
// third stays as it is.
void MenuManager::ActivateMenusFromTop() {
  for (auto it = menuStack.rbegin(); it != menuStack.rend(); ++it) {
    (*it)->object().setActive(true);
    if ((*it)->DisableMenusUnderneath) break;
  }
}

void MenuManager::OpenDialog(DialogBase* instance) {
  if (!instance) return;
  Prune();
  engine::Canvas* canvas = instance->DialogCanvas();
  // A dialog being reopened is still listed, so its own order counts too: the highest one, at 5,
  // moves to 6.
  int order = HighestDialogOrder();
  MenuBase* top = TopMenu();
  if (top)
    if (engine::Canvas* menuCanvas = top->MenuCanvas()) order = std::max(order, menuCanvas->sortingOrder());
  if (canvas) canvas->setSortingOrder(order + 1);
  engine::Ref<DialogBase> handle(instance);
  if (std::find(dialogs.begin(), dialogs.end(), handle) == dialogs.end()) dialogs.push_back(handle);
  if (top) top->OnMenuBecameInvisible();
  instance->OnDialogBecameVisible();
}

void MenuManager::CloseDialog(DialogBase* instance) {
  Prune();
  if (!instance || dialogs.empty()) return;
  engine::Ref<DialogBase> handle(instance);
  auto it = std::find(dialogs.begin(), dialogs.end(), handle);
  if (it == dialogs.end()) return;
  // Unlisted before the front is looked up; a dialog that is merely deactivated stays live, so
  // Prune would not drop it.
  dialogs.erase(it);
  if (instance->DestroyWhenClosed)
    engine::destroy(&instance->object());
  else
    instance->object().setActive(false);

  if (menuStack.empty() && dialogs.empty()) return;
  DialogBase* front = FrontDialog();
  // An inactive front dialog is not revived here; control passes to the menus instead.
  if (front && front->object().activeInHierarchy()) {
    front->OnDialogBecameVisible();
    return;
  }
  if (MenuBase* top = TopMenu()) {
    ActivateMenusFromTop();
    top->OnMenuBecameVisible();
  }
}

void MenuManager::OpenMenu(MenuBase* instance) {
  if (!instance) return;
  Prune();
  engine::Canvas* canvas = instance->MenuCanvas();
  int order = HighestDialogOrder();
  // Opening the menu that is already on top again must not hide it (nor tell it it went out of sight):
  // the menus under it were dealt with when it first opened.
  const bool alreadyOnTop = !menuStack.empty() && menuStack.back().get() == instance;
  if (!menuStack.empty()) {
    if (instance->DisableMenusUnderneath && !alreadyOnTop) {
      // Stops after the first menu that hides those under it, because they were deactivated when
      // that one opened.
      for (auto it = menuStack.rbegin(); it != menuStack.rend(); ++it) {
        (*it)->object().setActive(false);
        if ((*it)->DisableMenusUnderneath) break;
      }
    }
    if (engine::Canvas* topCanvas = menuStack.back()->MenuCanvas())
      order = std::max(order, topCanvas->sortingOrder());
  }
  if (canvas) canvas->setSortingOrder(order + 1);
  // Must come before the push below, while back() is still the menu being covered.
  if (!menuStack.empty() && !alreadyOnTop) menuStack.back()->OnMenuBecameInvisible();
  instance->OnMenuBecameVisible();
  engine::Ref<MenuBase> handle(instance);
  if (std::find(menuStack.begin(), menuStack.end(), handle) == menuStack.end()) menuStack.push_back(handle);
  engine::logInfo("OpenMenu: " + instance->object().name());
}

void MenuManager::CloseMenu(MenuBase* menu) {
  Prune();
  if (!menu) return;
  if (menuStack.empty()) {
    engine::logError(ClassName(typeid(*menu)) + " cannot be closed because menu stack is empty");
    return;
  }
  if (menuStack.back().get() != menu) {
    engine::logError(ClassName(typeid(*menu)) + " cannot be closed because it is not on top of stack");
    return;
  }
  CloseTopMenu();
}

void MenuManager::CloseTopMenu() {
  Prune();
  if (menuStack.empty()) return;
  // The pointer is taken before its handle is popped; from then on the menu beneath counts as the
  // top.
  MenuBase* closing = menuStack.back().get();
  menuStack.pop_back();
  if (closing->DestroyWhenClosed)
    engine::destroy(&closing->object());
  else
    closing->object().setActive(false);

  if (dialogs.empty()) {
    if (!menuStack.empty()) {
      // Told before its object is activated, whereas the last branch activates first, so an
      // override cannot assume its object is active.
      menuStack.back()->OnMenuBecameVisible();
      ActivateMenusFromTop();
    }
    return;
  }
  if (DialogBase* front = FrontDialog()) {
    // Unlike CloseDialog, this reactivates the front dialog.
    front->object().setActive(true);
    front->OnDialogBecameVisible();
  } else if (MenuBase* top = TopMenu()) {
    ActivateMenusFromTop();
    top->OnMenuBecameVisible();
  }
}

void MenuManager::onCreate() {
  RegisterReset();
  // Set before the main menu is made, so that menu's creation step can already find the manager
  // through Instance().
  instance_ = this;
  if (mainMenu.empty()) return;
  engine::SceneObject* copy = Instantiate(mainMenu);
  MenuBase* menu = copy ? copy->getComponent<MenuBase>() : nullptr;
  if (!menu) {
    if (copy) engine::destroy(copy);
    throw MissingReferenceException(kPrefabNotFound + ClassName(mainMenu.type.name()));
  }
  OpenMenu(menu);
}

void MenuManager::onUpdate() {
  // A handler may close its dialog or menu and so change the lists; nothing below reads them after
  // calling one.
  if (!engine::Input::current().backKeyReleased()) return;
  Prune();
  if (dialogs.empty()) {
    if (MenuBase* top = TopMenu()) top->OnBackPressed();
    return;
  }
  if (DialogBase* front = FrontDialog())
    front->OnBackPressed();
  else if (MenuBase* top = TopMenu())
    top->OnBackPressed();
}

void MenuManager::onDestroy() {
  // Clears the handle only if it still points here, so a newer manager that has replaced it stays
  // registered.
  if (instance_.get() == this) instance_.reset();
}

}  // namespace gunsim
