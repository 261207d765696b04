// Mode 2's and the sample's sprite list.
#include "content/fps/fps_sprites.h"

#include "content/templates/sprite_list.h"

namespace gunsim::fps {

// Builds one local table of pictures and passes it to RegisterSpriteList with the asset store. The
// names are the header's constants, which the GameFps scene uses for its own lookups.
void RegisterFpsSprites(engine::Assets& assets) {
  using namespace sprites;
  // Name, width, height, file: the round is 60 by 120, a shape the panel keeps by drawing it at 50
  // by 100.
  const SpriteEntry entries[] = {
      {kCrosshair, 120, 120, "fps/crosshair.svg"},
      {kShoot, 300, 300, "fps/shoot.svg"},
      {kReloadPicture, 300, 300, "fps/reload_picture.svg"},
      {kScopeButton, 200, 200, "fps/scope_button.svg"},
      {kReloadButton, 200, 200, "fps/reload_button.svg"},
      {kBack, 140, 140, "fps/back.svg"},
      {kSetting, 140, 140, "fps/setting.svg"},
      {kRound, 60, 120, "fps/round.svg"},
      {kSightView, 540, 960, "fps/sight_view.svg"},
      {kScopeLens, 1080, 1080, "fps/scope_lens.svg"},
      {kSampleFocusOn, 120, 75, "sample/focus_on.svg"},
      {kSampleFocusOff, 120, 75, "sample/focus_off.svg"},
      {kSampleShoot, 120, 75, "sample/shoot.svg"},
      {kSampleReload, 120, 75, "sample/reload.svg"},
  };
  RegisterSpriteList(assets, entries);
}

}  // namespace gunsim::fps
