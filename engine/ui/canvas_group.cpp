// Canvas groups and their combined effect up the tree.
#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void CanvasGroup::setBlocksRaycasts(bool value) {
  // Setting the same value again must not cost a rebuild of the graphics list.
  if (value == blocksRaycasts_) return;
  blocksRaycasts_ = value;
  CanvasManager::markGeometryDirty();
}

void CanvasGroup::onEnable() {
  RectTransform::ensure(object())->attachCanvasGroup(this);
  CanvasManager::markGeometryDirty();
}

void CanvasGroup::onDisable() {
  if (RectTransform* r = RectTransform::of(object())) r->detachCanvasGroup(this);
  CanvasManager::markGeometryDirty();
}

namespace {
// Visits the enabled groups from the object upwards. A group that ignores its parents is visited
// before the walk ends, so its own setting still counts.
template <class F>
void walkGroups(const SceneObject& object, F&& visit) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      visit(*g);
      if (g->ignoreParentGroups()) return;
    }
  }
}
}  // namespace

// A group at 0.5 inside another at 0.5 gives 0.25, or 0.5 if the inner one ignores its parents.
// Without groups the result is 1.
float CanvasGroup::effectiveAlpha(const SceneObject& object) {
  float a = 1;
  walkGroups(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

// One group that refuses is enough to block the object; without groups interaction is allowed.
bool CanvasGroup::allowsInteraction(const SceneObject& object) {
  bool ok = true;
  walkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable(); });
  return ok;
}

bool CanvasGroup::allowsRaycasts(const SceneObject& object) {
  bool ok = true;
  walkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
  return ok;
}

}  // namespace engine
