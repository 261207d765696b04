// The animation manager's class-wide state and the off-screen positions.
#include "framework/animation/ui_anim_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/ui_anim.h"

namespace gunsim {
namespace {

// Keeps one class-wide record of the current manager, the panel lists and the root rectangle, and
// computes where a panel stands just beyond a screen edge. The newest manager becomes the current
// one, but its rectangle becomes the root only if none is held. The static accessors read this
// same record through state().
struct ManagerState {
  engine::Ref<UIAnimManager> instance;
  std::vector<engine::Ref<UIAnim>> screens;
  std::vector<engine::Ref<UIAnim>> popups;
  engine::Ref<engine::RectTransform> root;
};

ManagerState& state() {
  static ManagerState s;
  // The static initialiser registers the reset once, on the first call. The reset assigns into s
  // instead of replacing it, so references handed out by ScreenList and PopupList stay valid but
  // find empty lists.
  static const bool registered = engine::registerStaticReset([] { s = ManagerState{}; });
  (void)registered;
  return s;
}

}  // namespace

UIAnimManager* UIAnimManager::instance() { return state().instance.get(); }
std::vector<engine::Ref<UIAnim>>& UIAnimManager::ScreenList() { return state().screens; }
std::vector<engine::Ref<UIAnim>>& UIAnimManager::PopupList() { return state().popups; }
engine::RectTransform* UIAnimManager::RootRectTransform() { return state().root.get(); }

void UIAnimManager::onCreate() {
  ManagerState& s = state();
  if (UIAnimManager* older = s.instance.get(); older && older != this) engine::destroy(&older->object());
  s.instance = this;
  if (!s.root) s.root = engine::RectTransform::ensure(object());
}

engine::Vec2 UIAnimManager::GetPosBy(const engine::RectTransform& rectTransform, MovePosition position) {
  ManagerState& s = state();
  // Looks the root up again from the current manager, since onCreate may have kept an earlier root
  // that is gone by now.
  if (!s.root) s.root = s.instance ? engine::RectTransform::ensure(s.instance->object()) : nullptr;
  const engine::RectTransform* root = s.root.get();
  if (!root) {
    engine::logError("[UIAnimaion] GetPosition: " + rectTransform.object().name() +
                     " no UIAnimManager gives the root rectangle\n");
    return {0, 0};
  }
  const engine::Vec2 rootSize = root->size();
  const engine::Vec2 size = rectTransform.size();
  const engine::Vec2 pivot = rectTransform.pivot();
  // For a 1080 x 1920 root and a 600 x 400 panel with pivot (0.5, 0.5), a = 540 + 300 = 840 and c
  // = 960 + 200 = 1160. At x = 840 the panel's left side lies exactly on the root's right edge.
  const float a = rootSize.x / 2 + size.x * pivot.x;
  const float c = rootSize.y / 2 + size.y * pivot.y;
  switch (position) {
    case MovePosition::ParentPosition:
      return root->anchoredPosition();
    case MovePosition::TopScreenEdge:
      return {0, c};
    case MovePosition::RightScreenEdge:
      return {a, 0};
    case MovePosition::BottomScreenEdge:
      return {0, -c};
    case MovePosition::LeftScreenEdge:
      return {-a, 0};
  }
  // Reached only by a value outside the enumerators, as each case returns.
  engine::logWarning(kDefaultPositionWarning);
  return {0, 0};
}

void UIAnimManager::StartDoCoroutine(engine::Routine routine) {
  if (UIAnimManager* manager = instance()) (void)manager->startRoutine(std::move(routine));
}

}  // namespace gunsim
