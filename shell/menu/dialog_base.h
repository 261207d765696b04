// Dialog<>: the base of every dialog, a pop-up panel with its own canvas that a MenuManager stacks
// over the scene. Dialog<T> (dialog.h) adds the class-wide instance and Open/Close of each dialog class;
// the manager and the animations work on this base.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace engine {
class Canvas;
}

namespace gunsim {

template <class T = void>
class Dialog;

template <>
class Dialog<void> : public engine::Component {
 public:
  // Destroy the dialog's object when it is closed; when false it is only deactivated.
  bool DestroyWhenClosed = true;
  // The back key closes the dialog.
  bool Cancelable = true;
  // The part that pops in and out; without it the dialog shows and vanishes at once.
  engine::Ref<engine::SceneObject> ObjAnim;

  // The dialog has come to the front again.
  virtual void OnDialogBecameVisible() = 0;
  // The back key was released while this dialog is the one that receives it.
  virtual void OnBackPressed() = 0;

  // Puts the canvas on the dialog's own object (if any) in front of every camera canvas: screen space
  // with the main camera (or the first camera of the scene) and sorting order 999999.
  void ChangCameraForCanvas();

  // The first canvas on the dialog's object or below it, inactive parts included; null without one.
  engine::Canvas* DialogCanvas() const;
  // False once the dialog (its object or the component) is destroyed or waiting to be.
  bool IsLive() const { return !isDestroying() && !object().isDestroying(); }

  static constexpr int kFrontSortingOrder = 999999;
};

using DialogBase = Dialog<>;

}  // namespace gunsim
