// The shell's sprite list. The three switches share the on and off pictures, each under its own name.
#include "content/templates/shell_sprites.h"

#include "engine/core/assets.h"

namespace gunsim {

void RegisterShellSprites(engine::Assets& assets) {
  using namespace shell_sprites;
  struct Entry {
    const char* name;
    int width, height;
    const char* file;
    float border;  // 9-slice border for stretched panels and buttons
  };
  const Entry entries[] = {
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
  };
  for (const Entry& entry : entries) {
    engine::Sprite sprite;
    sprite.name = entry.name;
    sprite.width = entry.width;
    sprite.height = entry.height;
    sprite.file = entry.file;
    for (float& side : sprite.border) side = entry.border;
    assets.registerSprite(sprite);
  }
}

}  // namespace gunsim
