// The shell's sprite list. The three switches share the on and off pictures, each under its own name.
#include "content/templates/shell_sprites.h"

#include "content/templates/sprite_list.h"

namespace gunsim {

// Fills a local table with one row per picture and hands it to RegisterSpriteList, which turns
// every row into a sprite. The rows are keyed by the shell_sprites constants, so a picture can get
// another file here without touching the code that asks for it by name.
void RegisterShellSprites(engine::Assets& assets) {
  using namespace shell_sprites;
  // kBar's border of 16 on every side takes up its whole height of 32, so only its width has a
  // middle left to stretch.
  const SpriteEntry entries[] = {
      {kPanel, 128, 128, "ui/panel.svg", 44},
      {kButton, 96, 96, "ui/button.svg", 34},
      {kClose, 120, 120, "ui/close.svg", 0},
      {kSpinner, 160, 160, "ui/spinner.svg", 0},
      {kBar, 64, 32, "ui/bar.svg", 16},
      {kLoadingBreak1, 600, 400, "ui/loading_break_1.svg", 0},
      {kLoadingBreak2, 400, 400, "ui/loading_break_2.svg", 0},
      {kHapticOn, 200, 100, "ui/switch_on.svg", 0},
      {kHapticOff, 200, 100, "ui/switch_off.svg", 0},
      {kEffectOn, 200, 100, "ui/switch_on.svg", 0},
      {kEffectOff, 200, 100, "ui/switch_off.svg", 0},
      {kFlashOn, 200, 100, "ui/switch_on.svg", 0},
      {kFlashOff, 200, 100, "ui/switch_off.svg", 0},
      {kChoiceOn, 96, 96, "ui/choice_on.svg", 34},
      {kChoiceOff, 96, 96, "ui/choice_off.svg", 34},
      {kTick, 96, 96, "ui/tick.svg", 0},
  };
  RegisterSpriteList(assets, entries);
}

}  // namespace gunsim
