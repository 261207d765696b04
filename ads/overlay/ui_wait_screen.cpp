// The tea-break wait: a routine on scaled time, with its callbacks handed to the main-thread dispatcher.
#include "ads/overlay/ui_wait_screen.h"

#include "ads/overlay/ads_loading.h"
#include "framework/dispatcher/main_thread_dispatcher.h"

namespace gunsim {

void UIWaitScreen::_waitForLoading(const std::string& mesage, float _timeWait, std::function<void()> _onStart,
                                   std::function<void()> _onComplete) {
  isActive = true;
  AdsLoading::ShowLoading(mesage, _timeWait, true, true);
  if (_onStart) MainThreadDispatcher::Enqueue(std::move(_onStart));
  enumerator.stop();
  enumerator = startRoutine(Wait(_timeWait, std::move(_onComplete)));
  // On an inactive object the routine cannot start (the engine logs why): no wait is running, so none
  // may be reported as running, or every later tea break would be refused as overlapping it.
  if (!enumerator) isActive = false;
}

engine::Routine UIWaitScreen::Wait(float seconds, std::function<void()> onComplete) {
  co_await engine::WaitSeconds(seconds);
  AdsLoading::HideLoading();
  if (isActive && onComplete) MainThreadDispatcher::Enqueue(std::move(onComplete));
  isActive = false;
}

void UIWaitScreen::_forceHide() {
  enumerator.stop();
  isActive = false;
  AdsLoading::HideLoading();
}

void UIWaitScreen::onDisable() {
  isActive = false;
  enumerator.stop();
}

}  // namespace gunsim
