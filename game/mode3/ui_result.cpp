// The target range's result dialog: the verdict, the rows and the three ad buttons.
#include "game/mode3/ui_result.h"

#include <algorithm>
#include <string>

#include "ads/manager/ads_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/helper_manager.h"
#include "game/mode3/fps_target_controller.h"
#include "game/mode3/infor_stat_point.h"
#include "game/mode3/reopen_dialog.h"
#include "game/mode3/score_text.h"
#include "game/mode3/wire_button.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {
namespace {

// Judges a finished level and carries out the player's choice of what comes next. The in-game
// dialog opens it and then calls OnLoadUIResult, which sets the verdict and builds the rows from
// the controller's hits. Next, Replay and Home each take a ticket from one shared gate, and the
// ad's callback must answer that ticket before anything happens. Whichever action then runs sets
// acted_ and closes the dialog. A failed save is logged here and goes no further, so the level
// change around it still completes.
void SaveRecord() {
  try {
    HelperManager::Save();
  } catch (const std::exception& failure) {
    engine::logException("[UIResult] saving the player record", failure);
  }
}

}  // namespace

void UIResult::Show() { OpenFresh<UIResult>(); }

void UIResult::Hide() { Close(); }

void UIResult::onStart() {
  WireButton(btnNext, this, &UIResult::OnNext);
  WireButton(btnReplay, this, &UIResult::OnShowAds);
  WireButton(btnHome, this, &UIResult::OnHome);
  WireButton(btnSetting, this, &UIResult::OnSetting);
}

void UIResult::OnLoadUIResult(float _playerPoint, float targetPoint) {
  FPSTargetController* controller = FPSTargetController::instance.get();
  // Judged on the total as the player reads it: "57,00" against a required 57 is a pass.
  passed_ = ShownScore(_playerPoint) >= double(targetPoint);
  engine::Image* title = titleMission.get();
  engine::Text* total = yourPoint.get();
  if (passed_) {
    if (title) title->setSprite(imageComplete);
    if (total) total->setColor(kPassColor);
    if (controller) controller->OnLevelPassed();
  } else {
    if (total) total->setColor(kFailColor);
    if (title) title->setSprite(imageFail);
    // Hiding Next after a fail keeps a tap from reaching NextLevel, which raises currentLevel
    // without looking at passed_.
    if (engine::Button* next = btnNext.get()) next->object().setActive(false);
  }
  if (total) total->setText(ScoreText(_playerPoint));
  if (engine::Text* required = requiedTxt.get()) required->setText(std::to_string(int(targetPoint)));

  engine::SceneObject* rows = contentStats.get();
  // The verdict and totals are already shown by now; without a controller or a container only the
  // rows are left out.
  if (!controller || !rows) return;
  engine::Assets& assets = engine::app().assets();
  int number = 0;
  for (float score : controller->_listPoint) {
    engine::SceneObject* row = assets.instantiate(statObj, rows);
    InforStatPoint* stat = row ? row->getComponent<InforStatPoint>() : nullptr;
    if (!stat) {
      engine::logWarning("[UIResult] the row template '" + statObj + "' makes no result row");
      // The half-made row is removed and the loop ends, since every further row would come from
      // the same template.
      if (row) engine::destroy(row);
      return;
    }
    stat->SetDataStat(++number, score);
  }
}

void UIResult::OnShowAds() {
  if (acted_) return;
  const AdRequestGate::Ticket ticket = adRequests_.Begin();
  if (ticket == AdRequestGate::kRefused) return;
  AdsManager* ads = AdsManager::Instance();
  if (!ads) {
    engine::logWarning("[UIResult] no AdsManager in the scene; Replay needs a rewarded video");
    // No callback will come without an ads manager, so the ticket is answered here to close the
    // request.
    adRequests_.Answer(ticket);
    return;
  }
  // The callback holds a Ref and not a bare pointer because the dialog may be gone by the time the
  // video ends.
  ads->ShowRewardBasedVideo([self = engine::Ref<UIResult>(this), ticket](bool hasReward) {
    UIResult* result = self.get();
    if (!result || !result->adRequests_.Answer(ticket)) return;
    // Without a reward acted_ stays false, so the dialog stays open and its buttons still work.
    if (hasReward) result->OnReplay();
  });
}

void UIResult::OnReplay() {
  // Set before the level loads, so a further tap or a late ad outcome finds the dialog already
  // done.
  acted_ = true;
  if (FPSTargetController* controller = FPSTargetController::instance.get())
    controller->LoadLevel(controller->playingLevel);
  Hide();
}

void UIResult::OnNext() { AskInterstitial(&UIResult::NextLevel); }

void UIResult::OnHome() { AskInterstitial(&UIResult::GoToLevelList); }

void UIResult::OnSetting() { UISetting::Show(); }

void UIResult::AskInterstitial(void (UIResult::*then)()) {
  if (acted_) return;
  const AdRequestGate::Ticket ticket = adRequests_.Begin();
  if (ticket == AdRequestGate::kRefused) return;
  AdsManager* ads = AdsManager::Instance();
  if (!ads) {
    engine::logWarning("[UIResult] no AdsManager in the scene; going on without the interstitial");
    adRequests_.Answer(ticket);
    (this->*then)();
    return;
  }
  // The outcome flag is ignored: a shown and a failed interstitial both lead to `then`, provided
  // the ticket is still open.
  ads->ShowInterstitial([self = engine::Ref<UIResult>(this), ticket, then](bool) {
    UIResult* result = self.get();
    if (!result || !result->adRequests_.Answer(ticket)) return;
    (result->*then)();
  });
}

void UIResult::NextLevel() {
  acted_ = true;
  FPSTargetController* controller = FPSTargetController::instance.get();
  if (!controller) {
    Hide();
    return;
  }
  const int next = controller->playingLevel + 1;
  // Levels count from 0: with 10 levels, playing level 9 gives next = 10, which is past the table.
  if (next >= controller->LevelCount()) {
    // The last level was played: there is no next one, so Next leads back to the list.
    SaveRecord();
    GoToLevelList();
    return;
  }
  // Progress never drops: replaying level 2 with currentLevel at 7 gives next = 3 and keeps 7.
  controller->currentLevel = std::max(controller->currentLevel, next);
  controller->targetPoint = controller->RequiredPoints(next);
  controller->LoadLevel(next);
  // Saved after currentLevel is raised, so the record can include the new progress.
  SaveRecord();
  Hide();
}

void UIResult::GoToLevelList() {
  acted_ = true;
  if (FPSTargetController* controller = FPSTargetController::instance.get()) controller->UpdateUILevel();
  Hide();
}

}  // namespace gunsim
