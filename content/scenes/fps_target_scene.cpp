// The target range's scene: what it holds and how its parts find each other.
#include "content/scenes/fps_target_scene.h"

#include "content/scenes/fps_target_level_list.h"
#include "content/scenes/fps_target_world.h"
#include "content/scenes/kept_managers.h"
#include "content/templates/fps_target_sprites.h"
#include "content/templates/ingame_fps_target_template.h"
#include "content/templates/result_fps_target_template.h"
#include "content/templates/setting_dialog_template.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "game/mode3/fps_target_controller.h"
#include "game/mode3/hand_controller.h"
#include "game/mode3/ui_home_fps_target.h"
#include "game/mode3/ui_ingame_fps_target.h"
#include "game/mode3/ui_result.h"
#include "shell/constants/sc_static.h"
#include "shell/menu/menu_manager.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {

// Puts the target range together and registers what it is made from. The kept managers come first,
// then the world, because the level list's canvas looks up the main camera that the world creates.
// The menu manager receives its dialogs as template names paired with types, and the controller
// comes last because it is wired to the hand, the target and the list.
void BuildFpsTargetScene(engine::Application& app) {
  EnsureKeptManagers(app);
  FpsTargetWorld world = BuildFpsTargetWorld(app);
  UIHomeFpsTarget* levels = BuildFpsTargetLevelList(app);

  auto* menus = engine::createObject("MenuManager")->addComponent<MenuManager>();
  menus->dialogPrefabs = {PrefabRef::Of<UIIngameFpsTarget>(kIngameFpsTargetTemplate),
                          PrefabRef::Of<UIResult>(kResultFpsTargetTemplate),
                          PrefabRef::Of<UISetting>(kSettingDialogTemplate)};

  auto* controller = engine::createObject("FPSTargetController")->addComponent<FPSTargetController>();
  controller->currentGun = world.hand;
  controller->fpsTarget = world.target;
  controller->UIHome = levels;
}

// Has to run before the scene is built, since the builders look sprites up by name as they go. The
// settings dialog's template is used by the scene but is not registered here.
void RegisterFpsTargetContent(engine::Application& app) {
  RegisterFpsTargetSprites(app.assets());
  app.assets().registerTemplate(kBulletHoleTemplate, BuildBulletHole);
  app.assets().registerTemplate(kLevelTileTemplate, BuildLevelTile);
  app.assets().registerTemplate(kIngameFpsTargetTemplate, BuildIngameFpsTarget);
  app.assets().registerTemplate(kResultFpsTargetTemplate, BuildResultFpsTarget);
  app.assets().registerTemplate(kResultRowTemplate, BuildResultRow);
  app.scenes().registerScene(ScStatic::MODE_TARGET, BuildFpsTargetScene);
}

}  // namespace gunsim
