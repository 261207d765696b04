// UIAnimBase: a panel element that slides in from an offset (optionally growing from nothing) when
// shown, and slides out (optionally shrinking) and deactivates when hidden. Both run on real time, so
// they play while a full-screen ad holds the time scale at 0. The tweens target the element's UI
// rectangle; a show finishes any tween of it still running, a hide drops it.
//
// A show that interrupts a running hide drops the hide (its callbacks do not run) and ends shown; a
// show started from inside a hide's callbacks is not undone by that hide's deactivation.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/engine.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace gunsim {

class UIAnimBase : public engine::Component {
 public:
  // --- set in the scene ---------------------------------------------------------------------------
  bool useFade = false;       // the local scale follows the tween: 0 to 1 on show, 1 to 0 on hide
  bool playonEnable = false;  // every enable runs a show without callbacks
  engine::Ease easeIn = engine::Ease::OutCubic;
  float timeIn = 0.25f;
  engine::Vec2 offsetIn{1, 1};  // a show starts at the resting position plus this
  float delayIn = 0;
  engine::Ease easeOut = engine::Ease::InCubic;
  float timeOut = 0.175f;
  engine::Vec2 offsetOut{1, 1};  // a hide ends at the resting position plus this
  float delayOut = 0;
  // The resting local position, taken from the rectangle when the component is created.
  engine::Vec2 orginPos{0, 0};
  engine::Ref<engine::RectTransform> rectTransform;
  // The hide-completed callback the last show stored; every later hide runs it again.
  std::function<void()> actionOnHideCompleted;

  // Activates the element and slides it in; actionOnShowStart runs at once, actionOnShowCompleted at
  // the end, and actionOnHideCompleted is stored for the hides to come.
  void Show(std::function<void()> actionOnShowStart = {}, std::function<void()> actionOnShowCompleted = {},
            std::function<void()> actionOnHideCompleted = {});
  // Slides the element out from where it is and deactivates it at the end.
  void Hide(std::function<void()> onComplete = {});
  // Deactivates the element at once, without animation or callbacks.
  void SetHide();
  // The set-up of a show: running tweens finished, the element at its start, shrunk when useFade.
  void PreAnimIn();
  // The tween of a show; onComplete runs at its end.
  void AnimIn(std::function<void()> onComplete);
  // A hide is under way.
  bool IsHiding() const { return hiding_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  // Where a derived element adds its own work at the end of a show or a hide.
  virtual void _OnShowCompleted() {}
  virtual void _OnHideCompleted() {}

 private:
  void StopTweens(bool complete);
  void Place(engine::Vec2 position);
  void Scale(float scale);

  bool hiding_ = false;
  uint64_t shows_ = 0;  // counts shows, so a hide can tell one started during its callbacks
};

}  // namespace gunsim
