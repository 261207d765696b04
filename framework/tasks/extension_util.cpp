// ExtensionUtil::ResetTransform.
#include "framework/tasks/extension_util.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace gunsim {

// Clears position and rotation in world space but scale relative to the parent, so a child of a
// scaled parent still appears scaled.
void ExtensionUtil::ResetTransform(engine::Component& component) {
  engine::Transform& transform = component.object().transform();
  transform.setPosition({0, 0, 0});
  transform.setLocalScale({1, 1, 1});
  transform.setRotation(engine::Quat::identity());
}

}  // namespace gunsim
