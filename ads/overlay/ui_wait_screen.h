// UIWaitScreen: the timed wait behind an ad's tea break. It shows the overlay for the given time of
// scaled time while the provider loads the ad, and then reports completion, unless the wait was ended
// early (_forceHide, the component disabled) or replaced by a newer wait. Both callbacks run at the
// main-thread dispatcher's next drain, never inside these calls. Kept across scene loads.
#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "framework/singleton/singleton.h"

namespace gunsim {

class UIWaitScreen : public PersistentSingleton<UIWaitScreen> {
 public:
  // Starts a wait: the overlay shows `mesage` with spinner and ad-break picture and fills over
  // `_timeWait` seconds; `_onStart` is queued at once and `_onComplete` when the wait ends. A wait
  // already running is stopped first and never completes.
  void _waitForLoading(const std::string& mesage, float _timeWait, std::function<void()> _onStart,
                       std::function<void()> _onComplete);
  // Ends the wait at once without its completion and hides the overlay.
  void _forceHide();

  // A wait is running and its completion is still wanted.
  bool IsWaiting() const { return isActive; }

  void onDisable() override;

 private:
  engine::Routine Wait(float seconds, std::function<void()> onComplete);

  bool isActive = false;
  engine::RoutineHandle enumerator;
};

}  // namespace gunsim
