// The target range's level controller.
#include "game/mode3/fps_target_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/device/screen_service.h"
#include "game/data/game_data_mode3.h"
#include "game/data/helper_manager.h"
#include "game/mode3/mode3_progress.h"
#include "game/mode3/ui_home_fps_target.h"
#include "game/mode3/ui_ingame_fps_target.h"

namespace gunsim {

// Moves the target range between the level list and the in-game dialog. LoadLevel swaps the list
// for the dialog and notes the level, hits arrive through AddPointToListPoint, OnLevelPassed
// writes the progress, and UpdateUILevel brings the list back. The instance is claimed at
// creation, so components that look it up in their own first frame find it. The level table is
// reached through the list, so without a list there are no levels.
void FPSTargetController::onCreate() {
  static const bool resetRegistered = engine::registerStaticReset([] { instance.reset(); });
  (void)resetRegistered;
  if (instance && instance.get() != this) {
    engine::destroy(this);
    return;
  }
  instance = this;
}

void FPSTargetController::onDestroy() {
  // A duplicate that destroyed itself in onCreate also ends here and must leave the reference to
  // the surviving controller alone.
  if (instance.get() == this) instance.reset();
}

void FPSTargetController::onStart() {
  currentLevel = Mode3Progress(HelperManager::DataPlayer(), LevelCount());
  engine::ScreenService::current().requestOrientation(engine::ScreenOrientation::LandscapeLeft);
}

int FPSTargetController::LevelCount() const {
  const UIHomeFpsTarget* list = UIHome.get();
  const GameDataMode3* table = list ? list->dataMode3.get() : nullptr;
  return table ? table->LevelCount() : 0;
}

int FPSTargetController::RequiredPoints(int level) const {
  // LevelCount is 0 without a list or a table, so this check also guards the dereferences below.
  // LoadLevel assigns the result to targetPoint, so an unknown level keeps the previous total.
  if (level < 0 || level >= LevelCount()) return targetPoint;
  return UIHome->dataMode3->pointTargetLevel[size_t(level)];
}

void FPSTargetController::LoadLevel(int levelId) {
  UIIngameFpsTarget::Show();
  if (UIHomeFpsTarget* list = UIHome.get()) list->object().setActive(false);
  playingLevel = levelId;
  targetPoint = RequiredPoints(levelId);
  if (engine::SceneObject* target = fpsTarget.get()) target->transform().setPosition(TargetPosition(levelId));
}

void FPSTargetController::AddPointToListPoint(float _point, float score) {
  _listPoint.push_back(_point);
  // The dialog gets the hit cut to a whole number, 7.8 as 7, while _listPoint keeps the exact
  // score.
  SetPoint(int(_point), score);
}

void FPSTargetController::SetPoint(int _value, float score) {
  if (UIIngameFpsTarget* dialog = UIIngameFpsTarget::Instance(); dialog && dialog->IsLive())
    dialog->SetPoint(float(_value), score);
}

void FPSTargetController::UpdateUILevel() {
  UIHomeFpsTarget* list = UIHome.get();
  if (!list) {
    engine::logWarning("[FPSTargetController] no level list to show");
    return;
  }
  list->object().setActive(true);
  list->UpdataUILevel();
}

void FPSTargetController::OnLevelPassed() {
  DataPlayer& record = HelperManager::DataPlayer();
  const int levels = LevelCount();
  if (RaiseMode3Progress(record, playingLevel, levels)) {
    try {
      HelperManager::Save();
    } catch (const std::exception& failure) {
      // The pass stays in memory; the next save (Next, Back, leaving the app) writes it.
      engine::logException("[FPSTargetController] saving the passed level", failure);
    }
  }
  currentLevel = std::max(currentLevel, Mode3Progress(record, levels));
}

}  // namespace gunsim
