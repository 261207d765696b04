// The first scene's objects.
#include "content/scenes/init_scene.h"

#include "content/look.h"
#include "content/scenes/kept_managers.h"
#include "content/scenes/main_camera.h"
#include "content/templates/ads_loading_template.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/data/data_game_manager.h"
#include "shell/constants/sc_static.h"

namespace gunsim {
namespace {

using namespace template_ui;

constexpr int kLogoTextSize = 110;
// The tile icon of one of the mode-1 guns.
constexpr const char* kLogoGun = "HornetSMG";

// The game's title and a gun over the upper half of the loading overlay, which leaves that half empty
// while the start-up runs. It goes with the first scene, when the overlay hides.
void BuildLogo() {
  engine::SceneObject* root = engine::createObject("LogoCanvas");
  engine::RectTransform::ensure(*root);
  root->addComponent<engine::Canvas>()->setSortingOrder(kAdsLoadingSortingOrder + 1);
  root->addComponent<engine::CanvasScaler>();
  Label(Element(root, "Title", {0, 1}, {1, 1}, {0, -330}, {-2 * look::kMargin, 160}, {0.5f, 1}),
        "<b>Gun Simulator</b>", kLogoTextSize, look::kGold);
  Picture(Element(root, "Gun", {0.5f, 1}, {0.5f, 1}, {0, -560}, {640, 320}, {0.5f, 1}),
          engine::Color::white(), kLogoGun)
      ->setRaycastTarget(false);
}

void BuildInitScene(engine::Application& app) {
  MakeMainCamera(look::kNight);
  BuildLogo();
  // The start-up runs once per launch; the managers it placed live on.
  if (DataGameManager::instance) {
    engine::logWarning("InitScene: the start-up has already run in this launch");
    return;
  }
  MakeKeptManagers(app, true);
}

}  // namespace

void RegisterInitScene(engine::Application& app) {
  app.scenes().registerScene(ScStatic::CurrentScene, BuildInitScene);
}

}  // namespace gunsim
