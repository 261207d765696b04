// The target range's sprite list.
#include "content/templates/fps_target_sprites.h"

#include "content/scenes/fps_target_geometry.h"
#include "engine/core/assets.h"

namespace gunsim {

void RegisterFpsTargetSprites(engine::Assets& assets) {
  using namespace fps_target_sprites;
  struct Entry {
    const char* name;
    int width, height;
    const char* file;
    float border;  // 9-slice border for stretched tiles
  };
  const Entry entries[] = {
      {kRange, 2400, 1350, "mode3/range.svg", 0},
      {kTarget, 360, 640, "mode3/target.svg", 0},
      {kHole, 32, 32, "mode3/hole.svg", 0},
      {kSight, 28, 28, "mode3/sight.svg", 0},
      {kTileLock, 120, 120, "mode3/tile_lock.svg", 44},
      {kTileComplete, 120, 120, "mode3/tile_complete.svg", 44},
      {kIconLock, 96, 96, "mode3/icon_lock.svg", 0},
      {kIconPass, 96, 96, "mode3/icon_pass.svg", 0},
      {kTitleComplete, 760, 180, "mode3/title_complete.svg", 0},
      {kTitleFail, 760, 180, "mode3/title_fail.svg", 0},
      {kShootButton, 280, 280, "mode3/btn_shoot.svg", 0},
      {kIconBack, 120, 120, "mode3/icon_back.svg", 0},
      {kIconSettings, 120, 120, "mode3/icon_settings.svg", 0},
      {kIconBullet, 48, 96, "mode3/icon_bullet.svg", 0},
      {kIconScore, 96, 96, "mode3/icon_score.svg", 0},
      {kIconVideo, 96, 96, "mode3/icon_video.svg", 0},
  };
  auto add = [&assets](const char* name, int width, int height, const char* file, float border) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.width = width;
    sprite.height = height;
    sprite.file = file;
    for (float& side : sprite.border) side = border;
    assets.registerSprite(sprite);
  };
  for (const Entry& entry : entries) add(entry.name, entry.width, entry.height, entry.file, entry.border);
  for (const fps_target_geometry::GunArt& gun : fps_target_geometry::kGunArt) {
    add(gun.handSprite, int(fps_target_geometry::kHandSpriteSize.x),
        int(fps_target_geometry::kHandSpriteSize.y), gun.handFile, 0);
    add(gun.tileSprite, gun.tileSize.x, gun.tileSize.y, gun.tileFile, 0);
  }
}

}  // namespace gunsim
