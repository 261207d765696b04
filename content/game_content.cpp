// Registration of the game's scenes and template objects.
#include "content/game_content.h"

#include "content/fps/fps_sprites.h"
#include "content/fps/game_fps_scene.h"
#include "content/fps/gun_template.h"
#include "content/sample/camera_feed_scene.h"
#include "content/sample/weapon_sample_scene.h"
#include "content/scenes/fps_target_scene.h"
#include "content/scenes/game_shooting_scene.h"
#include "content/scenes/init_scene.h"
#include "content/scenes/native_ads_scene.h"
#include "content/scenes/splash_scene_builder.h"
#include "content/templates/game_sounds.h"
#include "content/templates/game_sprites.h"
#include "content/templates/gun_templates.h"
#include "content/templates/gun_tile_template.h"
#include "content/templates/ingame_shooting_template.h"
#include "content/templates/native_panel_templates.h"
#include "content/templates/shell_templates.h"
#include "engine/core/application.h"

namespace gunsim {

// Fills the application's template and scene registries in one pass, calling one registration
// function per area and adding three templates directly. The scene and template builders are
// handed over as functions to be called later by name, so a new scene or template can't be found
// until its registration is added here.
void RegisterGameContent(engine::Application& app) {
  RegisterShellTemplates(app);
  RegisterGameSounds(app.assets());
  fps::RegisterFpsSprites(app.assets());
  fps::RegisterGunTemplates(app.assets());
  fps::RegisterGameFpsScene(app);
  sample::RegisterWeaponSampleScene(app);
  sample::RegisterCameraFeedScene(app);
  RegisterGameSprites(app.assets());
  // Not the call above with the same name: that one is in the fps namespace, takes the assets and
  // registers the mode-2 guns, while this one takes the application.
  RegisterGunTemplates(app);
  app.assets().registerTemplate(kIngameShootingTemplate, BuildIngameShooting);
  app.assets().registerTemplate(kBulletIconTemplate, BuildBulletIcon);
  app.assets().registerTemplate(kGunTileTemplate, BuildGunTile);
  RegisterGameShootingScene(app);
  RegisterFpsTargetContent(app);
  RegisterInitScene(app);
  RegisterSplashScene(app);
  RegisterNativePanelTemplates(app);
  RegisterNativeAdsScene(app);
}

}  // namespace gunsim
