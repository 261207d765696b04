// The target range's sprite list.
#include "content/templates/fps_target_sprites.h"

#include "content/scenes/fps_target_geometry.h"
#include "content/templates/sprite_list.h"

namespace gunsim {

// Registers the target range's fixed pictures as one list, then walks the geometry table and
// registers the hand picture of each gun in it. A gun added to that table is therefore picked up
// here without an edit.
void RegisterFpsTargetSprites(engine::Assets& assets) {
  using namespace fps_target_sprites;
  // Each row starts with name, pixel width, pixel height and file. The range picture is 2400 x
  // 1350, the same 16:9 shape as the 1920 x 1080 landscape reference.
  const SpriteEntry pictures[] = {
      {kRange, 2400, 1350, "mode3/range.svg"},
      {kTarget, 360, 640, "mode3/target.svg"},
      {kHole, 32, 32, "mode3/hole.svg"},
      {kSight, 28, 28, "mode3/sight.svg"},
      {kTileLock, 120, 120, "mode3/tile_lock.svg", 44},
      {kTileComplete, 120, 120, "mode3/tile_complete.svg", 44},
      {kIconLock, 96, 96, "mode3/icon_lock.svg"},
      {kIconPass, 96, 96, "mode3/icon_pass.svg"},
      {kTitleComplete, 760, 180, "mode3/title_complete.svg"},
      {kTitleFail, 760, 180, "mode3/title_fail.svg"},
      {kShootButton, 280, 280, "mode3/btn_shoot.svg"},
      {kIconBack, 120, 120, "mode3/icon_back.svg"},
      {kIconSettings, 120, 120, "mode3/icon_settings.svg"},
      {kIconBullet, 48, 96, "mode3/icon_bullet.svg"},
      {kIconScore, 96, 96, "mode3/icon_score.svg"},
      {kIconVideo, 96, 96, "mode3/icon_video.svg"},
  };
  RegisterSpriteList(assets, pictures);
  namespace geometry = fps_target_geometry;
  for (const geometry::GunArt& gun : geometry::kGunArt) {
    // The name and file differ per gun, but one shared size serves them all, so a hand picture
    // must be drawn to that size.
    const SpriteEntry held[] = {
        {gun.handSprite, geometry::kHandSpriteSize.x, geometry::kHandSpriteSize.y, gun.handFile}};
    RegisterSpriteList(assets, held);
  }
}

}  // namespace gunsim
