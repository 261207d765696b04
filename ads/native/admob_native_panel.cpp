// The native panel's life on screen: its close button and countdown, its reload and auto-close
// timers, clicks, closing and its paid events.
#include "ads/native/admob_native_panel.h"

#include <string>

#include "ads/manager/ads_manager.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/animation/ui_anim_base.h"
#include "framework/dispatcher/main_thread_dispatcher.h"

namespace gunsim {

void AdmobNativePanel::onStart() {
  if (!useCloseBtn) return;
  if (engine::Button* button = closeBtn.get()) {
    button->onClick().removeAllListeners();
    button->onClick().addListener(this, [this] { OnClose(); });
  }
}

void AdmobNativePanel::onEnable() {
  timeShowCount = 0;
  timeAutoCloseCount = 0;
  isShowing = true;
  if (!useCloseBtn) return;
  if (engine::Button* button = closeBtn.get()) button->setInteractable(!useFakeCollider);
  if (useDelayClose) countdown_ = startRoutine(ShowCloseButton());
}

void AdmobNativePanel::onDisable() { isShowing = false; }

AdmobNativePanel::~AdmobNativePanel() { ReleaseAd(); }

void AdmobNativePanel::onDestroy() { ReleaseAd(); }

void AdmobNativePanel::onUpdate() {
  if (!isShowing) return;
  // Game time: both timers stand still while a full-screen ad holds the time scale at 0.
  const float delta = static_cast<float>(engine::Time::deltaTime());
  if (!useCloseBtn && inSight) {
    timeShowCount += delta;
    if (timeShowCount > timeReloadNative) {
      timeShowCount = 0;
      _OnRequireReload();
    }
  }
  if (useAutoClose) {
    timeAutoCloseCount += delta;
    if (timeAutoCloseCount > autoClosetime) {
      timeAutoCloseCount = 0;
      OnClose();
    }
  }
}

engine::Routine AdmobNativePanel::ShowCloseButton() {
  if (engine::Button* button = closeBtn.get()) button->setInteractable(false);
  _tempCount = timeDelay;
  while (_tempCount > 0) {
    if (engine::Text* text = closeTxt.get()) text->setText("Skip ads in " + std::to_string(_tempCount));
    --_tempCount;
    co_await engine::WaitSeconds(1);
  }
  if (engine::Text* text = closeTxt.get()) text->setText("");
  if (engine::Button* button = closeBtn.get()) button->setInteractable(true);
}

void AdmobNativePanel::OnLoaded() {
  if (isShowing)
    for (const engine::Ref<UIAnimBase>& part : anim)
      if (UIAnimBase* element = part.get()) element->Show();
  canShow = true;
  _OnNativeLoaded();
}

void AdmobNativePanel::OnClick() {
  if (engine::Button* button = closeBtn.get()) button->setInteractable(true);
  canShow = false;
  _OnNativeClick();
  if (engine::BoxCollider2D* collider = adImageCollider.get())
    if (auto* image = collider->object().getComponent<engine::Image>()) image->setRaycastTarget(false);
}

void AdmobNativePanel::OnClose() {
  canShow = false;
  _OnNativeClose();
  object().setActive(false);
}

void AdmobNativePanel::ShowContent(bool show) {
  if (engine::SceneObject* content = containter.get()) content->setActive(show);
}

void AdmobNativePanel::OnPaidEvent(sdk::AdValue value) {
  MainThreadDispatcher::Enqueue([value] {
    if (AdsManager* facade = AdsManager::Instance()) facade->OnAdPaid(value);
  });
}

}  // namespace gunsim
