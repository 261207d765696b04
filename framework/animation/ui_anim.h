// UIAnim: a UI panel that slides in from a screen edge (or fades in) when shown and slides out to a
// screen edge (or fades out) when hidden, on real time. It keeps a status with a change event, raises
// scene-bound events at the start and end of its animations and passes its show and hide on to child
// panels that follow it. Screen and Popup panels refuse to start showing while another panel of the
// same kind is still showing.
//
// Every animation ends in a true state: a Show during a running hide stops the hide (without its
// completion) and ends shown and active; a Hide during a running show finishes the show and reads
// IsHiding until the hide completes, once. A panel shown before its first frame is not hidden by it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/easing.h"
#include "engine/ui/ui_event.h"
#include "framework/animation/ui_anim_types.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace gunsim {

class UIAnim : public engine::Component {
 public:
  using OnStatusChangedDelegate = std::function<void(UIAnimStatus)>;

  // --- set by the building code --------------------------------------------------------------------
  NavigationType navigation = NavigationType::None;
  bool playWithParent = true;    // a parent panel's show and hide are passed on to this one
  bool playAnimAtStart = false;  // show at the first frame instead of hiding
  engine::UiEvent<UIAnimStatus> OnAnimStatusChanged{"UIAnim status handler"};
  AnimType animationIn = AnimType::SlideIn;  // FadeIn (or FadeOut below) makes a fade panel
  engine::Ease easeIn = engine::Ease::OutCubic;
  MovePosition positionStart = MovePosition::BottomScreenEdge;
  float timeAnimationIn = 0.25f;
  float timeDelayIn = 0;
  engine::UiEvent<> onShowStart{"UIAnim onShowStart handler"};
  engine::UiEvent<> onShowCompleted{"UIAnim onShowCompleted handler"};
  AnimType animationOut = AnimType::SlideOut;
  engine::Ease easeOut = engine::Ease::InCubic;
  MovePosition positionOut = MovePosition::BottomScreenEdge;
  float timeAnimationOut = 0.175f;
  float timeDelayOut = 0;
  engine::UiEvent<> onHideCompleted{"UIAnim onHideCompleted handler"};

  UIAnimStatus status() const { return _status; }
  // A different value is stored and raised through OnAnimStatusChanged.
  void setStatus(UIAnimStatus value);
  bool isAnimation() const { return _status == UIAnimStatus::IsShowing || _status == UIAnimStatus::IsHiding; }

  // Starts the show. A panel that is showing or shown, or a Screen or Popup panel while another of its
  // kind is showing, refuses with the warning "<name> Show <status>". actionOnShowStart runs when the
  // tween starts, actionOnShowCompleted when it completes; actionOnHideCompleted is kept for the end
  // of the next completed hide.
  void Show(std::function<void()> actionOnShowStart = {}, std::function<void()> actionOnShowCompleted = {},
            std::function<void()> actionOnHideCompleted = {});
  void SetShow() { Show(); }
  // Starts the hide, then deactivates the panel. Nothing when hidden or hiding, unless forced.
  void Hide(std::function<void()> onCompleted = {}, bool force = false);
  void SetHide(bool force) { Hide({}, force); }
  void SetActive(bool active);

  engine::RectTransform* rectTransform() const { return rectTransform_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

  void onCreate() override;
  void onStart() override;

 private:
  // Takes the rectangle and, for a fade panel, the canvas group: at creation, or at a Show that comes
  // before it (a panel shown while it was never active yet).
  void SetUp();
  bool IsFade() const { return bool(canvasGroup_); }
  // True, with the refusal warning written, when a Show may not start.
  bool Refused();
  void StopTweens(bool complete);
  void OnShowCompleted(const std::function<void()>& actionOnShowCompleted);
  void OnHideCompleted(const std::function<void()>& onCompleted);
  // The child panels that follow this one, found on first use.
  std::vector<engine::Ref<UIAnim>>& Children();

  UIAnimStatus _status = UIAnimStatus::IsHide;
  bool setUp_ = false;
  engine::Ref<engine::RectTransform> rectTransform_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  std::function<void()> actionOnHideCompleted;
  std::vector<engine::Ref<UIAnim>> listAnimation;
};

}  // namespace gunsim
