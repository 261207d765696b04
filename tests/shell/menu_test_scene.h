// Test dialogs and menus that count their calls, the templates that make them, and a fixture whose
// scene holds a camera and a MenuManager listing those templates.
#pragma once

#include <map>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "shell/menu/dialog.h"
#include "shell/menu/menu.h"
#include "shell/menu/menu_manager.h"
#include "tests/support/app_fixture.h"

namespace menu_test {

// Back-key calls per class, kept outside the objects so a test can read them after a close destroyed
// the receiver.
inline std::map<std::string, int> backCalls;

// Counts the calls the manager makes on a dialog.
template <class T>
class CountingDialog : public gunsim::Dialog<T> {
 public:
  int visibleCalls = 0;
  // When set, the canvas takes this order at the first frame (as the in-game dialogs do).
  bool setOrderAtStart = false;
  int orderAtStart = 0;

  void OnDialogBecameVisible() override { ++visibleCalls; }
  void OnBackPressed() override {
    ++backCalls[gunsim::ClassNameOf<T>()];
    gunsim::Dialog<T>::OnBackPressed();
  }
  void onStart() override {
    if (setOrderAtStart) this->DialogCanvas()->setSortingOrder(orderAtStart);
  }
};

class DialogA : public CountingDialog<DialogA> {};
class DialogB : public CountingDialog<DialogB> {};
class DialogC : public CountingDialog<DialogC> {};
class PlainDialog : public CountingDialog<PlainDialog> {};  // template without ObjAnim
class KeptDialog : public CountingDialog<KeptDialog> {};    // DestroyWhenClosed off
class UnlistedDialog : public CountingDialog<UnlistedDialog> {};
class DerivedFromA : public DialogA {};

template <class T>
class CountingMenu : public gunsim::Menu<T> {
 public:
  int visibleCalls = 0;
  int invisibleCalls = 0;
  void OnMenuBecameVisible() override { ++visibleCalls; }
  void OnMenuBecameInvisible() override { ++invisibleCalls; }
  void OnBackPressed() override {
    ++backCalls[gunsim::ClassNameOf<T>()];
    gunsim::Menu<T>::OnBackPressed();
  }
};

class MenuA : public CountingMenu<MenuA> {};
class MenuB : public CountingMenu<MenuB> {};
class OverlayMenu : public CountingMenu<OverlayMenu> {};  // keeps the menus under it shown

// A dialog template: a root with its canvas and the dialog, and an "Anim" child as ObjAnim.
template <class T>
engine::SceneObject* BuildDialog(const std::string& name, bool withAnim, bool destroyWhenClosed = true) {
  engine::SceneObject* root = engine::createObject(name);
  engine::RectTransform::ensure(*root);
  root->addComponent<engine::Canvas>();
  T* dialog = root->addComponent<T>();
  dialog->DestroyWhenClosed = destroyWhenClosed;
  if (withAnim) {
    engine::SceneObject* anim = engine::createObject("Anim", root);
    engine::RectTransform::ensure(*anim);
    dialog->ObjAnim = anim;
  }
  return root;
}

template <class T>
engine::SceneObject* BuildMenu(const std::string& name, bool disableUnderneath = true) {
  engine::SceneObject* root = engine::createObject(name);
  engine::RectTransform::ensure(*root);
  root->addComponent<engine::Canvas>();
  T* menu = root->addComponent<T>();
  menu->DisableMenusUnderneath = disableUnderneath;
  return root;
}

class MenuFixture : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    BuildScene();
  }

  // A fresh application with the same scene, for tables of cases.
  void Reboot() {
    restartApp();
    BuildScene();
  }

  void BuildScene() {
    backCalls.clear();
    RegisterTemplates();
    engine::SceneObject* cameraObject = engine::createObject("Main Camera");
    cameraObject->setTag(engine::kMainCameraTag);
    camera = cameraObject->addComponent<engine::Camera>();
    managerObject = engine::createObject("MenuManager");
    manager = managerObject->addComponent<gunsim::MenuManager>();
    ListTemplates(*manager);
  }

  void RegisterTemplates() {
    auto& assets = app().assets();
    assets.registerTemplate("DialogA",
                            [](engine::Application&) { return BuildDialog<DialogA>("DialogA", true); });
    assets.registerTemplate("DialogB",
                            [](engine::Application&) { return BuildDialog<DialogB>("DialogB", true); });
    assets.registerTemplate("DialogC",
                            [](engine::Application&) { return BuildDialog<DialogC>("DialogC", true); });
    assets.registerTemplate(
        "PlainDialog", [](engine::Application&) { return BuildDialog<PlainDialog>("PlainDialog", false); });
    assets.registerTemplate("KeptDialog", [](engine::Application&) {
      return BuildDialog<KeptDialog>("KeptDialog", true, false);
    });
    assets.registerTemplate(
        "DerivedFromA", [](engine::Application&) { return BuildDialog<DerivedFromA>("DerivedFromA", true); });
    assets.registerTemplate("MenuA", [](engine::Application&) { return BuildMenu<MenuA>("MenuA"); });
    assets.registerTemplate("MenuB", [](engine::Application&) { return BuildMenu<MenuB>("MenuB"); });
    assets.registerTemplate(
        "OverlayMenu", [](engine::Application&) { return BuildMenu<OverlayMenu>("OverlayMenu", false); });
  }

  static void ListTemplates(gunsim::MenuManager& m) {
    using gunsim::PrefabRef;
    m.dialogPrefabs = {PrefabRef::Of<DialogA>("DialogA"),       PrefabRef::Of<DialogB>("DialogB"),
                       PrefabRef::Of<DialogC>("DialogC"),       PrefabRef::Of<PlainDialog>("PlainDialog"),
                       PrefabRef::Of<KeptDialog>("KeptDialog"), PrefabRef::Of<DerivedFromA>("DerivedFromA")};
    m.menuPrefabs = {PrefabRef::Of<MenuA>("MenuA"), PrefabRef::Of<MenuB>("MenuB"),
                     PrefabRef::Of<OverlayMenu>("OverlayMenu")};
  }

  // Releases Escape: pressed in one frame, released (the back key) in the next.
  void PressBack() {
    engine::Input::current().tapKey(engine::Key::Escape);
    Step(2);
  }

  static int OrderOf(gunsim::DialogBase* dialog) { return dialog->DialogCanvas()->sortingOrder(); }
  static int OrderOf(gunsim::MenuBase* menu) { return menu->MenuCanvas()->sortingOrder(); }
  static float ScaleOf(gunsim::DialogBase* dialog) { return dialog->ObjAnim->transform().localScale().x; }

  bool Listed(gunsim::DialogBase* dialog) const {
    int n = 0;
    for (const auto& d : manager->dialogs)
      if (d.get() == dialog) ++n;
    return n == 1;
  }

  engine::Camera* camera = nullptr;
  engine::SceneObject* managerObject = nullptr;
  gunsim::MenuManager* manager = nullptr;
};

}  // namespace menu_test
