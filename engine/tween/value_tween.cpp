// Short-way Euler interpolation.
#include "engine/tween/value_tween.h"

#include <cmath>

namespace engine {
namespace {
// The difference b - a wrapped into (-180, 180].
float shortTurn(float a, float b) {
  // fmod keeps the sign: from 350 to 10 gives -340, which becomes 20; from 10 to 350 gives 340,
  // which becomes -20.
  float d = std::fmod(b - a, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

void EulerTween::startup() {
  ValueTween<Vec3>::startup();
  path_ = {from_.x + shortTurn(from_.x, to_.x), from_.y + shortTurn(from_.y, to_.y),
           from_.z + shortTurn(from_.z, to_.z)};
}

bool EulerTween::render(TimeTicks local, bool atEnd) {
  if (atEnd) {
    // Writes the requested angle, not path_: a turn from 350 to 10 runs towards 370 but ends on
    // 10.
    setter_(to_);
    return true;
  }
  setter_(interpolate(from_, path_, evaluateEase(ease, progress(local))));
  return true;
}

}  // namespace engine
