// DialogExtension: the pop-in and pop-out animations of a dialog's ObjAnim, on unscaled time so they
// play at full speed while the time scale is 0 (a full-screen ad on screen). Each one first stops the
// running animation of the same ObjAnim without completing it, so a dialog reopened during its hide
// never receives that hide's finish.
#pragma once

#include <functional>

#include "shell/menu/dialog_base.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace gunsim {

class DialogExtension {
 public:
  DialogExtension() = delete;

  // Show: alpha 1; ObjAnim from scale 0 to 1 in 0.2 s (out-back), to 0.95 in 0.1 s and back to 1 in
  // 0.1 s (in-out-sine), then `finish`. Without ObjAnim `finish` runs at once.
  static void Show(DialogBase* dialog, std::function<void()> finish);
  // Hide: ObjAnim to 1.05 in 0.1 s (in-out-sine), to 0 in 0.2 s (in-back), then `finish`. The alpha
  // is left alone. Without ObjAnim `finish` runs at once.
  static void Hide(DialogBase* dialog, std::function<void()> finish);
  // The dialog object's transform and its canvas group, adding a canvas group when it has none.
  static void GetComponent(DialogBase* dialog, engine::Transform*& transform,
                           engine::CanvasGroup*& canvasGroup);

  static constexpr double kShowGrowSeconds = 0.2;
  static constexpr double kShowSettleSeconds = 0.1;
  static constexpr double kHidePuffSeconds = 0.1;
  static constexpr double kHideShrinkSeconds = 0.2;
};

}  // namespace gunsim
