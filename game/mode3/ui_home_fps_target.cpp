// The level list: building, refreshing, and the way back home.
#include "game/mode3/ui_home_fps_target.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/screen_service.h"
#include "game/data/game_data_mode3.h"
#include "game/data/helper_manager.h"
#include "game/mode3/fps_target_controller.h"
#include "game/mode3/information_level_mode3.h"
#include "game/mode3/mode3_progress.h"
#include "game/mode3/wire_button.h"
#include "shell/constants/sc_static.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {
namespace {

// Builds one tile per level of the table, refreshes the passed ones when the list returns, and
// leads back home. Building and refreshing both read the progress from the player record, and the
// refresh relies on the tiles standing in the container in level order. Going back saves the
// record, asks for portrait and leaves the scene change to a routine.
int LevelsOf(const engine::Ref<GameDataMode3>& table) { return table ? table->LevelCount() : 0; }

}  // namespace

void UIHomeFpsTarget::onStart() {
  WireButton(btnBack, this, &UIHomeFpsTarget::OnBack);
  WireButton(btnSetting, this, &UIHomeFpsTarget::OnSetting);
  LoadUILevel();
}

void UIHomeFpsTarget::LoadUILevel() {
  const int levels = LevelsOf(dataMode3);
  currentLevel = Mode3Progress(HelperManager::DataPlayer(), levels);
  engine::SceneObject* list = _listLevel.get();
  if (!list || !dataMode3) {
    engine::logWarning("[UIHomeFpsTarget] the level list has no container or no level table");
    return;
  }
  engine::Assets& assets = engine::app().assets();
  for (int i = 0; i < levels; ++i) {
    engine::SceneObject* tile = assets.instantiate(_iconLevel, list);
    InformationLevelMode3* info = tile ? tile->getComponent<InformationLevelMode3>() : nullptr;
    if (!info) {
      engine::logWarning("[UIHomeFpsTarget] the tile template '" + _iconLevel + "' makes no level tile");
      // An object without the tile component is removed again, and the loop ends because the same
      // template would fail for the remaining levels too.
      if (tile) engine::destroy(tile);
      return;
    }
    tile->setName("Level" + std::to_string(i + 1));
    info->SetData(i, currentLevel, dataMode3->distanceLevel[size_t(i)],
                  dataMode3->pointTargetLevel[size_t(i)]);
    // Once all levels are passed, currentLevel equals the number of levels, no tile matches and
    // the controller's targetPoint stays as it was.
    if (i == currentLevel)
      if (FPSTargetController* controller = FPSTargetController::instance.get())
        controller->targetPoint = dataMode3->pointTargetLevel[size_t(i)];
  }
}

void UIHomeFpsTarget::UpdataUILevel() {
  currentLevel = Mode3Progress(HelperManager::DataPlayer(), LevelsOf(dataMode3));
  engine::SceneObject* list = _listLevel.get();
  if (!list) return;
  // The container may hold fewer tiles than levels passed, for example after building stopped
  // early: 4 passed and 3 tiles refresh 3.
  const size_t passed = std::min(size_t(currentLevel), list->childCount());
  for (size_t i = 0; i < passed; ++i)
    if (auto* info = list->child(i)->getComponent<InformationLevelMode3>()) info->UpdateUILevel();
}

void UIHomeFpsTarget::OnSetting() { UISetting::Show(); }

void UIHomeFpsTarget::OnBack() {
  if (leaving_) return;
  // Stays set, so further taps while the screen turns start no second save or scene change.
  leaving_ = true;
  try {
    HelperManager::Save();
  } catch (const std::exception& failure) {
    // A failed save is logged and does not keep the player on this screen.
    engine::logException("[UIHomeFpsTarget] saving the player record", failure);
  }
  engine::ScreenService::current().requestOrientation(engine::ScreenOrientation::Portrait);
  startRoutine(TurnToPortraitAndGoHome());
}

engine::Routine UIHomeFpsTarget::TurnToPortraitAndGoHome() {
  engine::ScreenService& screen = engine::ScreenService::current();
  screen.requestOrientation(engine::ScreenOrientation::Portrait);
  while (screen.orientation() != engine::ScreenOrientation::Portrait) co_await engine::NextFrame();
  // Reached only after the screen service reports portrait, so the next scene does not load while
  // the screen is still in landscape.
  HelperManager::OnLoadScene(ScStatic::MODE_SHOOTING);
}

}  // namespace gunsim
