// Dialog<T>: a dialog class with one instance in the scene, opened and closed class-wide through the
// scene's MenuManager. A concrete dialog derives from Dialog<itself>:
//
//   class UISetting : public Dialog<UISetting> { ... };
//   UISetting::Open();   // made from its template on first use, shown with the pop-in animation
//   UISetting::Close();  // pop-out animation, then the manager closes (by default destroys) it
//
// A dialog whose object is waiting for its end-of-frame destruction counts as gone: Open makes a fresh
// copy instead of reviving an object that is about to disappear. Reopening during the pop-out stops
// that animation, so its finish never closes the reopened dialog.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "framework/singleton/class_instance.h"
#include "shell/menu/dialog_base.h"
#include "shell/menu/dialog_extension.h"
#include "shell/menu/menu_manager.h"

namespace gunsim {

template <class T>
class Dialog : public Dialog<void> {
 public:
  // The dialog of this class in the scene, or null. Set by its creation step, cleared by its
  // destruction step.
  static T* Instance() { return ClassInstance<T>::Get(); }

  // Makes the dialog (first time) or reactivates it, lists it with the manager, puts its canvas in
  // front and plays the show animation. Raises MissingReferenceException without a manager or without
  // a template of exactly T.
  static void Open() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) throw MissingReferenceException(MenuManager::kManagerMissing);
    T* dialog = LiveInstance();
    if (!dialog) {
      manager->template CreateDialog<T>();
      dialog = LiveInstance();
      if (!dialog) {
        // The template's root was not active, so its creation step has not run.
        engine::logError("Dialog " + ClassNameOf<T>() + " was made inactive and cannot be opened");
        return;
      }
    } else {
      dialog->object().setActive(true);
    }
    manager->OpenDialog(dialog);
    dialog->ChangCameraForCanvas();
    DialogExtension::Show(dialog, nullptr);
  }

  // Plays the hide animation on the dialog, then hands it to the manager's CloseDialog. Does nothing
  // when there is no dialog of this class.
  static void Close() {
    T* dialog = Instance();
    if (!dialog) return;
    engine::Ref<T> closing(dialog);
    DialogExtension::Hide(dialog, [closing] {
      MenuManager* manager = MenuManager::Instance();
      if (T* target = closing.get(); target && manager) manager->CloseDialog(target);
    });
  }

  void OnDialogBecameVisible() override {}
  void OnBackPressed() override {
    if (Cancelable) Close();
  }

  // The creation and destruction steps; a subclass that replaces them calls these.
  void onCreate() override { ClassInstance<T>::Set(static_cast<T*>(this)); }
  void onDestroy() override { ClassInstance<T>::ClearIf(static_cast<T*>(this)); }

 private:
  static T* LiveInstance() {
    T* dialog = ClassInstance<T>::Get();
    return dialog && dialog->IsLive() ? dialog : nullptr;
  }
};

}  // namespace gunsim
