// The orbit around a target.
#include "game/weapon_sample/rotate.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace gunsim {

// Scaling by the frame time keeps the pace independent of frame rate: at factor 5, a 0.02 second
// frame turns 0.1 degrees.
void Rotate::onLateUpdate() {
  engine::SceneObject* target = Target.get();
  if (!target) return;
  transform().rotateAround(target->transform().position(), {0, 1, 0},
                           RotationFactor * float(engine::Time::deltaTime()));
}

}  // namespace gunsim
