// demo: the model sample's on-screen controls, drawn by the immediate-mode GUI: a spotlight switch,
// a shoot button that becomes a reload button once the weapon is empty, and the ammunition label.
// The pictures are drawn bare, at fixed pixel rectangles from the screen's top-left corner.
#pragma once

#include "engine/core/assets.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/gui_behaviour.h"

namespace gunsim {

class WeaponCtrl;

class demo : public engine::GuiBehaviour {
 public:
  static constexpr engine::Rect kFocusButton{500, 555, 120, 75};
  static constexpr engine::Rect kShootButton{630, 555, 120, 75};
  static constexpr engine::Rect kAmmunitionLabel{470, 585, 250, 50};

  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<WeaponCtrl> Reaper;  // the weapon driven
  const engine::Sprite* EnableFocusImg = nullptr;
  const engine::Sprite* DisableFocusImg = nullptr;
  const engine::Sprite* ShootImg = nullptr;
  const engine::Sprite* ReloadImg = nullptr;

  void onGui(engine::ImmediateGui& gui) override;
};

}  // namespace gunsim
