// ShapeTransform::SetChildPos.
#include "framework/extensions/shape_transform.h"

namespace gunsim {

ShapeTransform& ShapeTransform::SetChildPos(const std::vector<engine::Ref<engine::SceneObject>>* transforms) {
  if (!transforms) return *this;
  // The shorter of the two lists sets the number of moves.
  for (size_t i = 0; i < posList.size() && i < transforms->size(); ++i) {
    engine::SceneObject* moved = (*transforms)[i].get();
    const engine::SceneObject* slot = posList[i].get();
    // Local positions are copied as they are, so object and slot coincide in the world only if
    // their parents' frames do.
    if (moved && slot) moved->transform().setLocalPosition(slot->transform().localPosition());
  }
  return *this;
}

}  // namespace gunsim
