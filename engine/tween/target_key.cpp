// Tween targets: a UI rectangle counts as its scene object.
#include "engine/tween/target_key.h"

#if ENGINE_TWEEN_WITH_UI
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#endif

namespace engine {

const Lifetime* tweenTargetOf(const Lifetime& target) {
#if ENGINE_TWEEN_WITH_UI
  if (auto* rect = dynamic_cast<const RectTransform*>(&target)) return &rect->object();
#endif
  return &target;
}

}  // namespace engine
