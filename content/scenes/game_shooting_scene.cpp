// The objects of "GameShooting" and their editor-set fields.
#include "content/scenes/game_shooting_scene.h"

#include "content/look.h"
#include "content/scenes/home_canvas_builder.h"
#include "content/scenes/kept_managers.h"
#include "content/scenes/pacing_triggers.h"
#include "content/templates/game_sounds.h"
#include "content/templates/game_sprites.h"
#include "content/templates/ingame_shooting_template.h"
#include "content/templates/setting_dialog_template.h"
#include "content/templates/template_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/mode1/accelerometer_input.h"
#include "game/mode1/flash_controller.h"
#include "game/mode1/game_manager.h"
#include "game/mode1/swipe_detecion.h"
#include "game/mode1/ui_ingame_shooting.h"
#include "shell/constants/sc_static.h"
#include "shell/menu/menu_manager.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {
namespace {

using engine::Color;
using namespace template_ui;

// Half the screen's height in world units: a gun picture's 100 pixels are 100 screen pixels.
constexpr float kCameraSize = 9.6f;

// A half height of 9.6 shows 19.2 units, which is 1920 pixels at 100 per unit. The home canvas and
// the reload canvas both ask for the main camera while they are built, so this must run before
// them.
void BuildCamera() {
  engine::SceneObject* object = engine::createObject("Main Camera");
  object->setTag(engine::kMainCameraTag);
  object->transform().setPosition({0, 0, -10});
  auto* camera = object->addComponent<engine::Camera>();
  camera->setOrthographic(true);
  camera->setOrthographicSize(kCameraSize);
  camera->setBackgroundColor(look::kNight);
}

// The reload object, on a canvas of its own above the in-game dialog so its drag reaches it first.
engine::SceneObject* BuildReload(engine::Application& app) {
  // This name and the panel's "BulletReload" together form kReloadObjectPath, so renaming either
  // one breaks that path.
  engine::SceneObject* root = engine::createObject("ReloadCanvas");
  engine::RectTransform::ensure(*root);
  auto* canvas = root->addComponent<engine::Canvas>();
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(engine::Camera::main());
  canvas->setSortingOrder(UIIngameShooting::kCanvasOrder + 1);
  root->addComponent<engine::CanvasScaler>();
  constexpr float kReloadHeight = 230;
  // Half of the panel's height is added because the position is that of its centre: 115 up from
  // there, the lower edge lands one tile gap above kModeButtonsTop.
  engine::RectTransform* panel =
      Element(root, "BulletReload", {0.5f, 0}, {0.5f, 0},
              {0, kModeButtonsTop + look::kTileGap + kReloadHeight / 2}, {look::kPanelWidth, kReloadHeight});
  Picture(panel, Color::white(), game_sprites::kTile, engine::ImageType::Sliced);
  // The arrows are centred at 170 and 240 wide, so they cover 50 to 290 from the panel's left
  // edge. They ignore raycasts, so a drag that starts on them reaches the panel.
  Picture(Element(&panel->object(), "Arrows", {0, 0.5f}, {0, 0.5f}, {170, 0}, {240, 80}), Color::white(),
          game_sprites::kSwipe)
      ->setRaycastTarget(false);
  // The label starts at 310, 20 past the arrows, and is 340 narrower than the panel, so it ends 30
  // short of the right edge at any panel width.
  Label(Element(&panel->object(), "Label", {0, 0}, {1, 1}, {310, 0}, {-340, 0}, {0, 0.5f}),
        "<b>SWIPE TO RELOAD</b>", look::kTextButton, look::kGold, engine::TextAnchor::MiddleLeft);
  auto* swipe = panel->object().addComponent<SwipeDetecion>();
  // The sound plays from the canvas: the reload object hides at the refill it sounds for.
  auto* audio = root->addComponent<engine::AudioSource>();
  audio->setClip(app.assets().findClip(game_sounds::kReload));
  swipe->reloadAudio = audio;
  // Only the panel is hidden; the canvas above it stays active, and with it the audio source. The
  // panel is also what is returned, so the manager shows and hides it without touching the canvas.
  panel->object().setActive(false);
  return &panel->object();
}

}  // namespace

// The order matters at two points: the kept managers come before everything else, and the camera
// before the two canvases.
void BuildGameShootingScene(engine::Application& app) {
  EnsureKeptManagers(app);
  PlacePacingTriggers();
  BuildCamera();

  auto* menus = engine::createObject("MenuManager")->addComponent<MenuManager>();
  menus->dialogPrefabs = {PrefabRef::Of<UIIngameShooting>(kIngameShootingTemplate),
                          PrefabRef::Of<UISetting>(kSettingDialogTemplate)};

  engine::SceneObject* managerObject = engine::createObject("GameManager");
  auto* manager = managerObject->addComponent<GameManager>();
  managerObject->addComponent<FlashController>();
  // The shake input and the manager each hold the other, so both must exist before either field is
  // set.
  auto* shake = engine::createObject("AccelerometerInput")->addComponent<AccelerometerInput>();
  shake->_gameManager = manager;
  manager->accelerometerInput = shake;
  manager->gunPos = engine::createObject("GunPos");
  manager->_uiHomeCanvas = BuildHomeCanvas();
  manager->buletReload = BuildReload(app);
}

// Only stores the builder under the scene's name; nothing is created until the scene is opened.
// The dialog templates the scene names are not registered here.
void RegisterGameShootingScene(engine::Application& app) {
  app.scenes().registerScene(ScStatic::MODE_SHOOTING, BuildGameShootingScene);
}

}  // namespace gunsim
