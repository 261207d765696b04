// Tweens of a transform: world and local position (whole or one axis), world and local rotation (Euler
// degrees, the short way round) and local scale. Their target is the transform's scene object, so they
// die with it and kill(transform) stops them. One-axis tweens leave the other axes to whoever else
// moves them.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Transform;

TweenHandle tweenPosition(Transform& transform, Vec3 end, double duration);
TweenHandle tweenPositionX(Transform& transform, float end, double duration);
TweenHandle tweenPositionY(Transform& transform, float end, double duration);
TweenHandle tweenPositionZ(Transform& transform, float end, double duration);
TweenHandle tweenLocalPosition(Transform& transform, Vec3 end, double duration);
TweenHandle tweenLocalX(Transform& transform, float end, double duration);
TweenHandle tweenLocalY(Transform& transform, float end, double duration);
TweenHandle tweenLocalZ(Transform& transform, float end, double duration);
TweenHandle tweenRotation(Transform& transform, Vec3 endEuler, double duration);
TweenHandle tweenLocalRotation(Transform& transform, Vec3 endEuler, double duration);
TweenHandle tweenLocalScale(Transform& transform, Vec3 end, double duration);

}  // namespace engine
