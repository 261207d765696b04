// UIAnim's show, hide, cascade to child panels and the one-at-a-time rule.
#include "framework/animation/ui_anim.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_service.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/ui_anim_manager.h"

namespace gunsim {
namespace {

// Drops the panels that are gone; true when a live one other than `self` is showing.
bool AnotherIsShowing(std::vector<engine::Ref<UIAnim>>& list, const UIAnim* self) {
  std::erase_if(list, [](const engine::Ref<UIAnim>& panel) { return !panel; });
  // Only IsShowing counts, so a panel that has finished its show does not block another. Hidden
  // panels may stay listed for the same reason.
  return std::any_of(list.begin(), list.end(), [self](const engine::Ref<UIAnim>& panel) {
    return panel.get() != self && panel->status() == UIAnimStatus::IsShowing;
  });
}

void AddOnce(std::vector<engine::Ref<UIAnim>>& list, UIAnim* panel) {
  // A panel shown many times stays in the list after each hide, so it must not be added again.
  if (std::none_of(list.begin(), list.end(), [panel](const auto& listed) { return listed.get() == panel; }))
    list.emplace_back(panel);
}

}  // namespace

void UIAnim::setStatus(UIAnimStatus value) {
  if (_status == value) return;
  // Stored before the event, so handlers that ask for the status get the new one. They may also
  // start another show or hide, which is why callers check the status again afterwards.
  _status = value;
  OnAnimStatusChanged.invoke(value);
}

void UIAnim::SetActive(bool active) { object().setActive(active); }

void UIAnim::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  rectTransform_ = engine::RectTransform::ensure(object());
  // One fading direction is enough to take a canvas group, and Show and Hide choose by that group,
  // so such a panel fades both ways.
  if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut) {
    engine::CanvasGroup* group = object().getComponent<engine::CanvasGroup>();
    canvasGroup_ = group ? group : object().addComponent<engine::CanvasGroup>();
  }
}

void UIAnim::onCreate() {
  // A Show before the first activation has set the panel up and started it: its status stays.
  if (setUp_) return;
  SetUp();
  setStatus(UIAnimStatus::IsHide);
}

void UIAnim::onStart() {
  // A panel already showing through an earlier Show has left IsHide, so the second branch leaves
  // it active.
  if (playAnimAtStart)
    SetShow();
  else if (_status == UIAnimStatus::IsHide)
    object().setActive(false);
}

std::vector<engine::Ref<UIAnim>>& UIAnim::Children() {
  std::erase_if(listAnimation, [](const engine::Ref<UIAnim>& child) { return !child; });
  // The search covers direct children only and is repeated only while the list is empty. Once it
  // holds a live panel, children added later or a changed playWithParent are not noticed.
  if (listAnimation.empty()) {
    const engine::SceneObject& self = object();
    for (size_t i = 0; i < self.childCount(); ++i)
      if (const engine::SceneObject* child = self.child(i))
        if (UIAnim* panel = child->getComponent<UIAnim>(); panel && panel->playWithParent)
          listAnimation.emplace_back(panel);
  }
  return listAnimation;
}

bool UIAnim::Refused() {
  // A hiding panel is not refused: Show may turn it round midway.
  bool refused = _status == UIAnimStatus::IsShowing || _status == UIAnimStatus::IsShow;
  if (!refused && navigation == NavigationType::Popup)
    refused = AnotherIsShowing(UIAnimManager::PopupList(), this);
  if (!refused && navigation == NavigationType::Screen)
    refused = AnotherIsShowing(UIAnimManager::ScreenList(), this);
  // The status written is this panel's own, even when another panel is the one blocking it.
  if (refused) engine::logWarning(object().name() + " Show " + std::string(engine::enumName(_status)));
  return refused;
}

void UIAnim::StopTweens(bool complete) {
  // Slides are registered on the transform and fades on the canvas group, so both are stopped.
  if (engine::RectTransform* rect = rectTransform_.get())
    engine::tweens().kill(rect->object().transform(), complete);
  if (engine::CanvasGroup* group = canvasGroup_.get()) engine::tweens().kill(*group, complete);
}

void UIAnim::Show(std::function<void()> actionOnShowStart, std::function<void()> actionOnShowCompleted,
                  std::function<void()> actionOnHideCompleted) {
  SetUp();
  if (Refused()) return;
  // A running hide is stopped where it stands, without its completion: it would deactivate the
  // panel this show is bringing in.
  if (_status == UIAnimStatus::IsHiding) StopTweens(false);
  // Must come before setActive(true): a first activation can lead to onStart, which would
  // deactivate a panel still reading IsHide.
  setStatus(UIAnimStatus::IsShowing);
  if (navigation == NavigationType::Screen) AddOnce(UIAnimManager::ScreenList(), this);
  if (navigation == NavigationType::Popup) AddOnce(UIAnimManager::PopupList(), this);
  engine::CanvasGroup* group = canvasGroup_.get();
  // Made transparent before activation, so the panel does not appear at full alpha first.
  if (group) group->setAlpha(0);
  object().setActive(true);
  engine::RectTransform* rect = rectTransform_.get();
  if (!rect) return;
  // Leftover tweens are finished before the start position is set; done later, their completion
  // could overwrite it.
  engine::tweens().kill(rect->object().transform(), true);
  rect->setAnchoredPosition(UIAnimManager::GetPosBy(*rect, positionStart));
  engine::TweenHandle tween;
  if (group) {
    engine::tweens().kill(*group, true);
    tween = engine::tweenAlpha(*group, 1, timeAnimationIn);
  } else {
    // A slide ends at anchored position zero, so the panel's anchors decide where it rests.
    tween = engine::tweenAnchoredPosition(*rect, {0, 0}, timeAnimationIn);
  }
  // The tween can outlive the panel, so its callbacks hold this handle and check it instead of
  // using `this`.
  const engine::Ref<UIAnim> self(this);
  tween.setDelay(timeDelayIn)
      .setEase(easeIn)
      .setUnscaledTime()
      .onStart([self, start = std::move(actionOnShowStart)] {
        if (start) start();
        if (UIAnim* panel = self.get()) panel->onShowStart.invoke();
      })
      .onComplete([self, completed = std::move(actionOnShowCompleted)] {
        if (UIAnim* panel = self.get()) panel->OnShowCompleted(completed);
      });
  // Replaces what an earlier Show stored, even with an empty function.
  this->actionOnHideCompleted = std::move(actionOnHideCompleted);
}

void UIAnim::OnShowCompleted(const std::function<void()>& actionOnShowCompleted) {
  const engine::Ref<UIAnim> self(this);
  // Children start only once the parent has arrived. The loop runs over a copy because a child's
  // handlers may change the list or destroy this panel.
  for (const engine::Ref<UIAnim>& child : std::vector<engine::Ref<UIAnim>>(Children()))
    if (UIAnim* panel = child.get()) panel->Show();
  if (!self) return;
  // A hide that cut the show short has the say: the panel reads IsHiding until it has gone.
  if (_status == UIAnimStatus::IsShowing) setStatus(UIAnimStatus::IsShow);
  if (actionOnShowCompleted) actionOnShowCompleted();
  if (self) onShowCompleted.invoke();
}

void UIAnim::Hide(std::function<void()> onCompleted, bool force) {
  SetUp();
  if ((_status == UIAnimStatus::IsHide || _status == UIAnimStatus::IsHiding) && !force) return;
  // Set before the kill below, which completes a running show: OnShowCompleted then finds IsHiding
  // and does not report IsShow.
  setStatus(UIAnimStatus::IsHiding);
  engine::RectTransform* rect = rectTransform_.get();
  if (!rect) return;
  engine::TweenHandle tween;
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    engine::tweens().kill(*group, true);
    tween = engine::tweenAlpha(*group, 0, timeAnimationOut);
  } else {
    const engine::Vec2 end = UIAnimManager::GetPosBy(*rect, positionOut);
    engine::tweens().kill(rect->object().transform(), true);
    tween = engine::tweenAnchoredPosition(*rect, end, timeAnimationOut);
  }
  const engine::Ref<UIAnim> self(this);
  tween.setDelay(timeDelayOut)
      .setEase(easeOut)
      .setUnscaledTime()
      .onStart([self] {
        // Children begin hiding as the parent's own tween starts, unlike in a show, where they
        // wait for its end.
        if (UIAnim* panel = self.get())
          for (const engine::Ref<UIAnim>& child : std::vector<engine::Ref<UIAnim>>(panel->Children()))
            if (UIAnim* childPanel = child.get()) childPanel->Hide();
      })
      .onComplete([self, completed = std::move(onCompleted)] {
        if (UIAnim* panel = self.get()) panel->OnHideCompleted(completed);
      });
}

void UIAnim::OnHideCompleted(const std::function<void()>& onCompleted) {
  const engine::Ref<UIAnim> self(this);
  setStatus(UIAnimStatus::IsHide);
  if (self && actionOnHideCompleted) {
    // Moved out and cleared before the call, so it runs once and a Show made inside it can store a
    // new function without losing it.
    std::function<void()> stored = std::move(actionOnHideCompleted);
    actionOnHideCompleted = nullptr;
    stored();
  }
  if (self) onHideCompleted.invoke();
  // Runs even if an earlier callback destroyed the panel, since it does not depend on it; the
  // steps that touch the panel check `self` first.
  if (onCompleted) onCompleted();
  // A show started from one of the callbacks keeps the panel active.
  if (self && _status == UIAnimStatus::IsHide) object().setActive(false);
}

}  // namespace gunsim
