// A tween of the audio listener's master volume (it has no target: the volume belongs to the
// application). Ad breaks give it an id so that the next fade can complete it first.
#pragma once

#include "engine/tween/tween_handle.h"

namespace engine {

TweenHandle tweenListenerVolume(float end, double duration);

}  // namespace engine
