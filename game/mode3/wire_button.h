// WireButton: points a button's click at a handler of a screen, after removing the handlers code
// added to it before (as every screen does at its first frame). Nothing happens without a button.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/button.h"

namespace gunsim {

template <class Screen>
void WireButton(const engine::Ref<engine::Button>& button, Screen* screen, void (Screen::*handler)()) {
  engine::Button* target = button.get();
  if (!target) return;
  target->onClick().removeAllListeners();
  target->onClick().addListener(screen, [screen, handler] { (screen->*handler)(); });
}

}  // namespace gunsim
