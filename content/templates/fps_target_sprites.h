// The pictures of the target range, registered by name with their pixel sizes; the files are SVGs
// under assets/mode3/. The hands holding the guns are registered under the names the mode-3 gun
// catalogue gives them (`_gunSpriteIngame`); the guns' tile icons are the home screen's.
#pragma once

namespace engine {
class Assets;
}

namespace gunsim {

namespace fps_target_sprites {
inline constexpr const char* kRange = "mode3/range";
inline constexpr const char* kTarget = "mode3/target";
inline constexpr const char* kHole = "mode3/hole";
inline constexpr const char* kSight = "mode3/sight";
inline constexpr const char* kTileLock = "mode3/tile_lock";
inline constexpr const char* kTileComplete = "mode3/tile_complete";
inline constexpr const char* kIconLock = "mode3/icon_lock";
inline constexpr const char* kIconPass = "mode3/icon_pass";
inline constexpr const char* kTitleComplete = "mode3/title_complete";
inline constexpr const char* kTitleFail = "mode3/title_fail";
inline constexpr const char* kShootButton = "mode3/btn_shoot";
inline constexpr const char* kIconBack = "mode3/icon_back";
inline constexpr const char* kIconSettings = "mode3/icon_settings";
inline constexpr const char* kIconBullet = "mode3/icon_bullet";
inline constexpr const char* kIconScore = "mode3/icon_score";
inline constexpr const char* kIconVideo = "mode3/icon_video";
}  // namespace fps_target_sprites

void RegisterFpsTargetSprites(engine::Assets& assets);

}  // namespace gunsim
