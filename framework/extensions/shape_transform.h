// ShapeTransform: moves a list of objects onto a list of slot positions, one slot each, in order.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace gunsim {

class ShapeTransform : public engine::Component {
 public:
  // --- set by the building code --------------------------------------------------------------------
  std::vector<engine::Ref<engine::SceneObject>> posList;  // the slots

  int totalPos() const { return int(posList.size()); }
  // Gives the object of each index the local position of the slot of that index. Objects beyond the
  // slots and slots beyond the objects are left alone, and so are entries or slots that are gone.
  // Nothing for a null list.
  ShapeTransform& SetChildPos(const std::vector<engine::Ref<engine::SceneObject>>* transforms);
};

}  // namespace gunsim
