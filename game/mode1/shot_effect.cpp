// The muzzle flash and the flying case of one shot.
#include "game/mode1/shot_effect.h"

#include "engine/core/time.h"

namespace gunsim {

// Ages the effect by the frame time, hides the flash when its time is up, then moves and turns the
// case until it is hidden too.
void ShotEffect::onUpdate() {
  const float dt = float(engine::Time::deltaTime());
  age_ += dt;
  if (engine::SceneObject* f = flash.get(); f && f->activeSelf() && age_ >= flashSeconds) f->setActive(false);
  engine::SceneObject* s = shell.get();
  if (!s || !s->activeSelf()) return;
  if (age_ >= shellSeconds) {
    s->setActive(false);
    return;
  }
  engine::Transform& t = s->transform();
  // Speed changes before the move uses it: with the defaults, a first frame of 0.1 s gives 900 -
  // 320 = 580 and a rise of 58 units.
  shellVelocity.y += shellGravity * dt;
  t.setLocalPosition(t.localPosition() + engine::Vec3{shellVelocity.x * dt, shellVelocity.y * dt, 0});
  t.setLocalEulerAngles(t.localEulerAngles() + engine::Vec3{0, 0, shellSpin * dt});
}

}  // namespace gunsim
