// What a tween target stands for. A UI rectangle is its scene object's transform, so a tween of a
// rectangle and a tween of that object's transform share one target; any other engine object is a
// target of its own.
#pragma once

#include "engine/core/handle.h"

namespace engine {

const Lifetime* tweenTargetOf(const Lifetime& target);

}  // namespace engine
