// Waking the rigid body.
#include "game/weapon_sample/wake_up_rigidbody.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace gunsim {

// Looks the body up once and checks it every frame; an object without a rigid body is simply left
// alone.
void WakeUpRigidbody::onStart() { rb = object().getComponent<engine::Rigidbody>(); }

void WakeUpRigidbody::onUpdate() {
  if (engine::Rigidbody* body = rb.get(); body && body->isSleeping()) body->wakeUp();
}

}  // namespace gunsim
