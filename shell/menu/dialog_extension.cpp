// The dialog animations as tween sequences on ObjAnim's local scale.
#include "shell/menu/dialog_extension.h"

#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/canvas_group.h"

namespace gunsim {
namespace {

// Both animations build one sequence of uniform scale tweens and tag it with ObjAnim's transform,
// which is the target that the kill at the start of the next Show or Hide names. The caller's
// finish goes to the sequence's completion, or through RunFinish at once when there is nothing to
// animate. Show starts from a fixed scale, Hide from whatever scale ObjAnim has at that moment.
engine::TweenHandle ScaleTo(engine::SceneObject& target, float scale, double seconds, engine::Ease ease) {
  engine::TweenHandle made =
      engine::tweenLocalScale(target.transform(), engine::Vec3{scale, scale, scale}, seconds);
  made.setEase(ease);
  return made;
}

void RunFinish(const std::function<void()>& finish) {
  if (finish) finish();
}

}  // namespace

void DialogExtension::GetComponent(DialogBase* dialog, engine::Transform*& transform,
                                   engine::CanvasGroup*& canvasGroup) {
  engine::SceneObject& object = dialog->object();
  transform = &object.transform();
  canvasGroup = object.getComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = object.addComponent<engine::CanvasGroup>();
}

void DialogExtension::Show(DialogBase* dialog, std::function<void()> finish) {
  if (!dialog) return;
  engine::Transform* transform = nullptr;
  engine::CanvasGroup* group = nullptr;
  GetComponent(dialog, transform, group);
  group->setAlpha(1);
  engine::SceneObject* anim = dialog->ObjAnim.get();
  if (!anim) {
    RunFinish(finish);
    return;
  }
  // Stopped before the scale is reset, since a hide still running would go on writing its own
  // scale over the 0 set next.
  engine::tweens().kill(anim->transform());
  anim->transform().setLocalScale({0, 0, 0});
  engine::SequenceHandle sequence = engine::tweens().sequence();
  // The steps play one after another, 0.2 + 0.1 + 0.1 = 0.4 s in all.
  sequence.append(ScaleTo(*anim, 1.0f, kShowGrowSeconds, engine::Ease::OutBack))
      .append(ScaleTo(*anim, 0.95f, kShowSettleSeconds, engine::Ease::InOutSine))
      .append(ScaleTo(*anim, 1.0f, kShowSettleSeconds, engine::Ease::InOutSine))
      .setUnscaledTime()
      .setTarget(anim->transform());
  if (finish) sequence.onComplete(std::move(finish));
}

void DialogExtension::Hide(DialogBase* dialog, std::function<void()> finish) {
  // A null dialog ends the call without running finish.
  if (!dialog) return;
  engine::Transform* transform = nullptr;
  engine::CanvasGroup* group = nullptr;
  GetComponent(dialog, transform, group);
  engine::SceneObject* anim = dialog->ObjAnim.get();
  if (!anim) {
    RunFinish(finish);
    return;
  }
  // The scale is not reset here, so a hide begun during the pop-in continues from the size
  // reached.
  engine::tweens().kill(anim->transform());
  engine::SequenceHandle sequence = engine::tweens().sequence();
  sequence.append(ScaleTo(*anim, 1.05f, kHidePuffSeconds, engine::Ease::InOutSine))
      .append(ScaleTo(*anim, 0.0f, kHideShrinkSeconds, engine::Ease::InBack))
      .setUnscaledTime()
      .setTarget(anim->transform());
  if (finish) sequence.onComplete(std::move(finish));
}

}  // namespace gunsim
