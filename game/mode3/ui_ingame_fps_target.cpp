// The target range's in-game dialog.
#include "game/mode3/ui_ingame_fps_target.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/mode3/fps_target_controller.h"
#include "game/mode3/hand_controller.h"
#include "game/mode3/reopen_dialog.h"
#include "game/mode3/ui_result.h"
#include "game/mode3/wire_button.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {

// Runs one level of the target range from its first frame to its last shot. The controller
// supplies the level, the gun and the shot limit, which onStart copies here. Each tap goes to the
// hand controller, while the scoring side reports back through SetPoint. When the shots run out,
// the stored total and the controller's required total go to a freshly opened result dialog, which
// also reads the controller's list of hits.
void UIIngameFpsTarget::Show() { OpenFresh<UIIngameFpsTarget>(); }

void UIIngameFpsTarget::Hide() { Close(); }

void UIIngameFpsTarget::onStart() {
  if (engine::Canvas* own = canvas.get()) {
    own->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    own->setWorldCamera(engine::Camera::main());
    own->setSortingOrder(kCanvasOrder);
  }
  fpsTargetController = FPSTargetController::instance;
  FPSTargetController* controller = fpsTargetController.get();
  // The level index counts from 0 and the label from 1, so playingLevel 4 reads "LEVEL 5".
  if (engine::Text* label = levelTxt.get())
    label->setText("LEVEL " + std::to_string((controller ? controller->playingLevel : 0) + 1));
  _handController = controller ? controller->currentGun : nullptr;
  if (HandController* hand = _handController.get()) hand->ResetData();
  bulletNumber = controller ? controller->bulletLimit : 0;
  totalScore = 0;
  if (engine::Text* shots = bulletLimitText.get()) shots->setText(std::to_string(bulletNumber));
  WireButton(_btnShoot, this, &UIIngameFpsTarget::Shoot);
  WireButton(_btnBack, this, &UIIngameFpsTarget::OnBack);
  WireButton(_btnSetting, this, &UIIngameFpsTarget::OnSetting);
  // The result dialog makes one row per entry of this list, so hits left from an earlier level
  // would show up there.
  if (controller) controller->_listPoint = {};
}

void UIIngameFpsTarget::SetPoint(float score, float sumScore) {
  (void)score;
  // The sum arrives already added up, so it replaces the stored total.
  totalScore = sumScore;
  if (engine::Text* total = _textSumPoint.get()) total->setText(std::to_string(int(sumScore)));
}

void UIIngameFpsTarget::Shoot() {
  // The level ends at its last shot; a tap that arrives while this dialog is closing fires nothing.
  if (bulletNumber <= 0 || !IsLive()) return;
  if (HandController* hand = _handController.get()) hand->OnShoot();
  --bulletNumber;
  if (engine::Text* shots = bulletLimitText.get()) shots->setText(std::to_string(bulletNumber));
  // With a limit of 3 the taps leave 2, 1 and 0, and only the third goes on to the result. It is
  // judged on totalScore as it stands here, so a hit counts only if SetPoint has received it by
  // now.
  if (bulletNumber > 0) return;
  FPSTargetController* controller = fpsTargetController.get();
  UIResult::Show();
  Hide();
  if (UIResult* result = UIResult::Instance())
    result->OnLoadUIResult(totalScore, float(controller ? controller->targetPoint : 0));
}

void UIIngameFpsTarget::OnBack() {
  if (FPSTargetController* controller = fpsTargetController.get()) controller->UpdateUILevel();
  Hide();
}

void UIIngameFpsTarget::OnSetting() { UISetting::Show(); }

}  // namespace gunsim
