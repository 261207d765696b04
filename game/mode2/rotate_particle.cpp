// The sideways drift.
#include "game/mode2/rotate_particle.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace gunsim {

// Steps along the object's current forward axis turned by 90 degrees, so an object that turns also
// curves its path.
void RotateParticle::onUpdate() {
  engine::Transform& t = transform();
  engine::Vec3 sideways = engine::Quat::angleAxis(90, {0, 1, 0}).rotate(t.forward());
  t.setPosition(t.position() + sideways * (speed * float(engine::Time::deltaTime())));
}

}  // namespace gunsim
