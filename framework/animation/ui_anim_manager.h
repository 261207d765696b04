// UIAnimManager: sits at the root of the UI, whose rectangle measures where UIAnim panels stand off
// screen; its class holds the lists of screen and pop-up panels that have shown. A newer manager
// destroys the older one's object.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/animation/ui_anim_types.h"

namespace engine {
class RectTransform;
}

namespace gunsim {

class UIAnim;

class UIAnimManager : public engine::Component {
 public:
  static constexpr const char* kDefaultPositionWarning =
      "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!";

  // The current manager, or null.
  static UIAnimManager* instance();
  // Every Screen and Popup panel that passed the show check, in order of first show; destroyed panels
  // leave the lists. Class-wide: they outlive scene loads.
  static std::vector<engine::Ref<UIAnim>>& ScreenList();
  static std::vector<engine::Ref<UIAnim>>& PopupList();
  // The root rectangle that measures the off-screen positions; null when none is remembered.
  static engine::RectTransform* RootRectTransform();

  // The anchored position at which the panel stands at the named place, for a panel anchored at the
  // centre of a full-screen root: (0, c), (a, 0), (0, -c) or (-a, 0) for the top, right, bottom and
  // left edges, with a = root width / 2 + panel width x pivot x and c = root height / 2 + panel
  // height x pivot y; the root's own anchored position for ParentPosition. Without a root
  // rectangle it logs "[UIAnimaion] GetPosition: <panel> <why>" and gives (0, 0).
  static engine::Vec2 GetPosBy(const engine::RectTransform& rectTransform, MovePosition position);
  // Starts the routine on the current manager; nothing without one.
  static void StartDoCoroutine(engine::Routine routine);

  void onCreate() override;
};

}  // namespace gunsim
