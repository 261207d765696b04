// Mode 2's panel: its buttons, the counter and the way back.
#include "game/mode2/ui_ingame_fps.h"

#include <string>

#include "engine/device/screen_service.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/helper_manager.h"
#include "game/mode2/game_fps_manger.h"
#include "shell/constants/sc_static.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {

using engine::ScreenOrientation;

// Passes button clicks to the manager and shows what the manager reports back. The manager pushes
// the bullet number and the button picture, so the panel keeps no count of its own. Leaving is the
// one longer action: OnBack starts a routine that waits across frames for the screen to turn and
// then loads the next scene.
void UIIngameFps::onStart() {
  auto wire = [this](const engine::Ref<engine::Button>& button, void (UIIngameFps::*handler)()) {
    engine::Button* b = button.get();
    if (!b) return;
    b->onClick().removeAllListeners();
    // The handler pointer is copied into the lambda, because the click comes after wire has
    // returned.
    b->onClick().addListener(this, [this, handler] { (this->*handler)(); });
  };
  wire(btnShoot, &UIIngameFps::OnShoot);
  wire(btnScope, &UIIngameFps::OnScope);
  wire(btnBack, &UIIngameFps::OnBack);
  wire(btnSetting, &UIIngameFps::OnSetting);
}

void UIIngameFps::OnShoot() {
  // Without a manager the press is simply dropped; the scope and reload calls below do the same.
  if (GameFPSManger* manager = gameFPSManger.get()) manager->OnShoot();
}

void UIIngameFps::OnScope() {
  if (GameFPSManger* manager = gameFPSManger.get()) manager->OnScope();
}

void UIIngameFps::OnReload() {
  if (GameFPSManger* manager = gameFPSManger.get()) manager->OnReload();
}

void UIIngameFps::OnSetting() { UISetting::Show(); }

void UIIngameFps::OnBack() {
  engine::ScreenService::current().requestOrientation(ScreenOrientation::Portrait);
  // Run as a routine so that frames go on while the screen turns; a plain loop here would block
  // them.
  startRoutine(RotateAndExecute());
}

engine::Routine UIIngameFps::RotateAndExecute() {
  engine::ScreenService::current().requestOrientation(ScreenOrientation::Portrait);
  // The request only starts the turn, so the orientation is read again each frame and the scene is
  // not loaded while the screen is still in landscape.
  while (engine::ScreenService::current().orientation() != ScreenOrientation::Portrait)
    co_await engine::NextFrame{};
  HelperManager::OnLoadScene(ScStatic::MODE_SHOOTING);
}

void UIIngameFps::OnChangeBulletNumberTxt(int value) {
  if (engine::Text* text = bulletNumberTxt.get()) text->setText(value < 0 ? "0" : std::to_string(value));
}

void UIIngameFps::ChangeBtnImage(bool val) {
  if (engine::Image* image = imageBtnShoot.get()) image->setSprite(val ? reloadSprite : shootSprite);
}

}  // namespace gunsim
