// The difficulty pop-up's countdown, choices and way on to the home scene.
#include "shell/splash/splash_scene.h"

#include <algorithm>
#include <string>

#include "ads/manager/ads_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/helper_manager.h"
#include "shell/constants/sc_static.h"
#include "shell/menu/dialog_extension.h"
#include "shell/menu/menu_manager.h"

namespace gunsim {

// Runs a pop-up that leaves by itself. onStart starts a countdown and a delayed panel placement;
// the countdown's end and the save button both lead to OnNextScene, where leaving_ lets only the
// first call through. Choosing a difficulty swaps sprites and ticks and enables the save button.
// The splash ad follows onEnable and onDisable, so deactivating the pop-up in Hide takes the ad
// away too.
void SplashScene::Show() { Open(); }

void SplashScene::Hide() {
  SplashScene* popup = Instance();
  if (!popup) return;
  MenuManager* manager = MenuManager::Instance();
  const engine::Ref<DialogBase> listed(popup);
  if (manager &&
      std::find(manager->dialogs.begin(), manager->dialogs.end(), listed) != manager->dialogs.end()) {
    Close();
    return;
  }
  // The callback holds a handle, not the raw pointer, because the pop-up may be gone by the time
  // the animation ends; get() then gives null and nothing is touched.
  const engine::Ref<SplashScene> closing(popup);
  DialogExtension::Hide(popup, [closing] {
    if (SplashScene* target = closing.get()) target->object().setActive(false);
  });
}

void SplashScene::onEnable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowMrectSplash();
}

void SplashScene::onDisable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideMrectSplash();
}

void SplashScene::onDestroy() {
  Dialog<SplashScene>::onDestroy();
  HelperManager::Save();
}

void SplashScene::onStart() {
  if (btnSave) btnSave->setInteractable(false);
  ShowTime();
  countdown_ = startRoutine(Countdown());
  startRoutine(PlacePanel());
}

void SplashScene::ShowTime() {
  if (!txtTime) return;
  std::string text = kCountdownText;
  // The text must contain "{0}": without it find returns npos and replace throws
  // std::out_of_range. A TimeCount of 6 gives "Auto close and show later in 6s".
  text.replace(text.find("{0}"), 3, std::to_string(TimeCount));
  txtTime->setText(text);
}

engine::Routine SplashScene::Countdown() {
  while (true) {
    co_await engine::WaitRealSeconds(1);
    // From 6, the save object appears after the third wait (3 left) and the scene changes after
    // the sixth. A start value of 0 or less is clamped to 0 and leaves after one wait.
    TimeCount = std::max(0, TimeCount - 1);
    ShowTime();
    if (TimeCount <= 3 && btn_save) btn_save->setActive(true);
    if (TimeCount <= 0) {
      OnNextScene();
      co_return;
    }
  }
}

engine::Routine SplashScene::PlacePanel() {
  co_await engine::WaitRealSeconds(0.05);
  if (poup && tr) poup->transform().setPosition(tr->transform().position());
}

void SplashScene::ClickEasy() { Choose(imgEasy, 0); }
void SplashScene::ClickHard() { Choose(imgHard, 1); }
void SplashScene::ClickSupperHard() { Choose(imgSuperHard, 2); }

void SplashScene::Choose(const engine::Ref<engine::Image>& image, size_t tick) {
  const engine::Sprite* chosen = listSpr.size() > 0 ? listSpr[0] : nullptr;
  const engine::Sprite* notChosen = listSpr.size() > 1 ? listSpr[1] : nullptr;
  // The old picture is reset before the new one is set, so choosing the same button again still
  // ends on the chosen sprite.
  if (Current) Current->setSprite(notChosen);
  if (image) image->setSprite(chosen);
  Current = image;
  if (btnSave) btnSave->setInteractable(true);
  if (objTickCurrent) objTickCurrent->setActive(false);
  // Without a tick at this position the handle is empty: the old tick goes out and none replaces
  // it.
  objTickCurrent = tick < objTicks.size() ? objTicks[tick] : engine::Ref<engine::SceneObject>();
  if (objTickCurrent) objTickCurrent->setActive(true);
}

void SplashScene::OnSavelClick() {
  engine::logInfo("Testttt-OnSavelClick");
  countdown_.stop();
  countdown_ = {};
  OnNextScene();
}

void SplashScene::OnNextScene() {
  if (leaving_) return;
  leaving_ = true;
  if (objHide) objHide->setActive(false);
  HelperManager::Save();
  HelperManager::OnLoadScene(ScStatic::MODE_SHOOTING, LoadSceneMode::Single);
}

void SplashScene::OnBack() { Hide(); }

void SplashScene::onClose() { Hide(); }

void SplashScene::OnHideBack() {
  if (btnBack) btnBack->object().setActive(false);
  if (objTop) objTop->setAnchoredPosition({0, 0});
}

}  // namespace gunsim
