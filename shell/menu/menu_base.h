// Menu<>: the base of every full-screen menu that a MenuManager keeps on its menu stack. Menu<T>
// (menu.h) adds the class-wide instance and Open/Close of each menu class.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine {
class Canvas;
}

namespace gunsim {

template <class T = void>
class Menu;

template <>
class Menu<void> : public engine::Component {
 public:
  // Destroy the menu's object when it is closed; when false it is only deactivated.
  bool DestroyWhenClosed = true;
  // Opening this menu deactivates the menus under it in the stack.
  bool DisableMenusUnderneath = true;
  // The back key closes the menu.
  bool Cancelable = true;

  virtual void OnMenuBecameVisible() = 0;
  virtual void OnMenuBecameInvisible() = 0;
  virtual void OnBackPressed() = 0;

  // The canvas on the menu's own object, or null.
  engine::Canvas* MenuCanvas() const;
  // False once the menu (its object or the component) is destroyed or waiting to be.
  bool IsLive() const { return !isDestroying() && !object().isDestroying(); }
};

using MenuBase = Menu<>;

}  // namespace gunsim
