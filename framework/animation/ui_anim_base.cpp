// The panel element's show and hide slides.
#include "framework/animation/ui_anim_base.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tween_factory.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/rect_transform.h"

namespace gunsim {

// Slides a UI element between its resting position and an offset by feeding number tweens into its
// local position, and into its scale when useFade is set. onCreate records the resting position
// that both directions measure from, so it has to run before Show or Hide. Show activates the
// element, puts it at its start and tweens it in; Hide tweens it out from wherever it stands.
// hiding_ and shows_ decide the outcome when the two overlap.
void UIAnimBase::onCreate() {
  rectTransform = object().getComponent<engine::RectTransform>();
  if (engine::RectTransform* rect = rectTransform.get()) {
    const engine::Vec3 position = rect->localPosition();
    orginPos = {position.x, position.y};
  }
}

void UIAnimBase::onEnable() {
  if (rectTransform && playonEnable) Show();
}

void UIAnimBase::onDisable() { StopTweens(true); }

void UIAnimBase::StopTweens(bool complete) {
  if (engine::RectTransform* rect = rectTransform.get()) engine::tweens().kill(*rect, complete);
}

void UIAnimBase::Place(engine::Vec2 position) {
  if (engine::RectTransform* rect = rectTransform.get()) rect->setLocalPosition({position.x, position.y, 0});
}

void UIAnimBase::Scale(float scale) {
  if (engine::RectTransform* rect = rectTransform.get()) rect->setLocalScale({scale, scale, scale});
}

void UIAnimBase::Show(std::function<void()> actionOnShowStart, std::function<void()> actionOnShowCompleted,
                      std::function<void()> actionOnHideCompleted_) {
  ++shows_;
  // A running hide is dropped rather than finished: finishing it would deactivate the element
  // this show is bringing back.
  if (hiding_) {
    StopTweens(false);
    hiding_ = false;
  }
  object().setActive(true);
  if (actionOnShowStart) actionOnShowStart();
  // Stored after activation: if that ran onEnable with playonEnable set, the nested Show stored an
  // empty callback, which this one must replace.
  actionOnHideCompleted = std::move(actionOnHideCompleted_);
  PreAnimIn();
  AnimIn(std::move(actionOnShowCompleted));
}

void UIAnimBase::PreAnimIn() {
  // Finishing comes before placing, because the completion of an earlier show puts the element at
  // orginPos and would undo the start position.
  StopTweens(true);
  Place(orginPos + offsetIn);
  if (useFade) Scale(0);
}

void UIAnimBase::AnimIn(std::function<void()> onComplete) {
  engine::RectTransform* rect = rectTransform.get();
  if (!rect) return;
  // The start is read back from the rectangle, so PreAnimIn must have placed the element first.
  const engine::Vec3 from = rect->localPosition();
  const engine::Vec2 start{from.x, from.y};
  const engine::Ref<UIAnimBase> self = this;
  engine::tweenNumber(0, 1, timeIn,
                      [self, start](float v) {
                        UIAnimBase* element = self.get();
                        if (!element) return;
                        if (element->useFade) element->Scale(v);
                        // With rest (10, 20) and start (11, 21), v = 0.25 gives (10.75, 20.75).
                        // Only the position is clamped, so an ease that overshoots can enlarge the
                        // element but not carry it past its rest.
                        element->Place(start + (element->orginPos - start) * std::clamp(v, 0.f, 1.f));
                      })
      .setDelay(delayIn)
      .setEase(easeIn)
      .setTarget(*rect)
      .setUnscaledTime()
      .onComplete([self, onComplete = std::move(onComplete)] {
        UIAnimBase* element = self.get();
        if (!element) return;
        if (element->useFade) element->Scale(1);
        element->Place(element->orginPos);
        if (onComplete) onComplete();
        element->_OnShowCompleted();
      });
}

void UIAnimBase::Hide(std::function<void()> onComplete) {
  engine::RectTransform* rect = rectTransform.get();
  if (!rect) return;
  StopTweens(false);
  const engine::Vec2 end = orginPos + offsetOut;
  const engine::Vec3 from = rect->localPosition();
  const engine::Vec2 start{from.x, from.y};
  const engine::Ref<UIAnimBase> self = this;
  hiding_ = true;
  // The number runs backwards, so v = 1 is the starting place at full scale and v = 0 is the end.
  engine::tweenNumber(1, 0, timeOut,
                      [self, start, end](float v) {
                        UIAnimBase* element = self.get();
                        if (!element) return;
                        if (element->useFade) element->Scale(v);
                        element->Place(end + (start - end) * std::clamp(v, 0.f, 1.f));
                      })
      .setDelay(delayOut)
      .setEase(easeOut)
      .setTarget(*rect)
      .setUnscaledTime()
      .onComplete([self, end, onComplete = std::move(onComplete)] {
        UIAnimBase* element = self.get();
        if (!element) return;
        element->hiding_ = false;
        // Read before the callbacks: if it is 3 here and a callback calls Show, it becomes 4 and
        // the deactivation below is skipped.
        const uint64_t shows = element->shows_;
        if (element->useFade) element->Scale(0);
        element->Place(end);
        if (onComplete) onComplete();
        if (element->actionOnHideCompleted) element->actionOnHideCompleted();
        element->_OnHideCompleted();
        // A show started by one of those callbacks keeps the element on screen.
        if (element->shows_ == shows) element->object().setActive(false);
      });
}

void UIAnimBase::SetHide() {
  // Cleared first, so IsHiding already reads false while the deactivation runs.
  hiding_ = false;
  object().setActive(false);
}

}  // namespace gunsim
